#pragma once
// The game run headless, as `fiftyrooms --headless` and `--script` run it.

#include "engine/scene/scene_manager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Engine;
class HeadlessAudio;
} // namespace eng

namespace runner {

class ScriptRecorder;

struct HeadlessOptions {
    std::string dataDir;
    std::string platformName = "Desktop";
    std::optional<std::string> script; // a file, or "-" for standard input
    double screenshotScale = 1;
    bool showZones = false; // the developer overlay in screenshots from the start
    // Records the run's input as a play script (not owned).
    ScriptRecorder* recorder = nullptr;
    // Registers further scenes (test programs add their fixture scenes here).
    std::function<void(eng::SceneManager&)> extraScenes;
};

// A headless engine (recording audio and platform, settings in dataDir), made current.
// `audio`, when given, is pointed at its recording audio service.
std::unique_ptr<eng::Engine> makeHeadlessEngine(const std::string& dataDir,
                                                const std::string& platformName = "Desktop",
                                                eng::HeadlessAudio** audio = nullptr);

// Starts the game as `main` does and runs the script; returns the exit code (0, 1 or 2).
int runHeadlessGame(const HeadlessOptions& o);

} // namespace runner
