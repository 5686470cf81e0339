#pragma once
// `fiftyrooms --solve ROOM|all`: explores the rooms, prints one table row per room and the
// path into every state with no way out; with an output folder it also writes each room's
// shortest path as a play script, the chain through every room and the walkthrough's paths.

#include "engine/scene/scene_manager.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace solver {

struct SolveOptions {
    std::string rooms; // a room number or "all"
    std::optional<std::string> outDir;
    // Registers further scenes (the test host's fixture rooms).
    std::function<void(eng::SceneManager&)> extraScenes;
};

// 0 when every room solved can be won from every state reached, 1 when one cannot, 2 for a
// bad room argument or an output folder that cannot be written.
int runSolve(const SolveOptions& o, std::ostream& out, std::ostream& err);

} // namespace solver
