#pragma once
// Runs a play script against a headless game.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "runner/expectations.h"
#include "runner/script.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace runner {

class ScriptRecorder;

struct RunResult {
    int exitCode = 0; // 0 all held, 1 an expectation failed, 2 a command that cannot run
    std::string message;
};

// A command that cannot run at all (a scene that does not exist): a fault of the script.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
  public:
    ScriptRunner(eng::Engine& e, eng::HeadlessAudio& audio, std::ostream& out);
    RunResult run(const std::vector<Command>& commands);
    // Runs one command; returns the failure message of an expectation, or "". Throws
    // ScriptError for a command that cannot run.
    std::string step(const Command& c);

    // Draws the current frame into a PNG; set by whoever can draw.
    std::function<bool(const std::string& path)> screenshot;
    // Given the commands that are no engine input (answer, dismiss, goto) when recording.
    ScriptRecorder* recorder = nullptr;
    // Called after each frame that `wait` runs (a frame that draws when the stage changed).
    std::function<void()> afterFrame;

  private:
    eng::Engine& e_;
    eng::HeadlessAudio& audio_;
    std::ostream& out_;
    ExpectContext expectations_;
};

} // namespace runner
