/*
 * Runs the game without a window, from reading the script to the exit code. The script is parsed
 * before there is an engine, so a bad one returns 2 without starting the game. Then the engine is
 * made current, the observer and the scenes are attached, and the game starts up before the first
 * command runs. A recorder, if given, receives the final state after the run.
 */
#include "runner/headless_game.h"

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/render/offscreen_frame.h"
#include "engine/services/file_json_store.h"
#include "runner/script_recorder.h"
#include "runner/script_runner.h"
#include "runner/state.h"
#include "shell/startup.h"

#include <iostream>
#include <sstream>

namespace runner {

// Only a file path can give nullopt; standard input is read to its end and gives a string, even
// when empty.
static std::optional<std::string> readScript(const std::string& path) {
    if (path != "-")
        return readScriptFile(path);
    std::stringstream ss;
    ss << std::cin.rdbuf();
    return ss.str();
}

std::unique_ptr<eng::Engine> makeHeadlessEngine(const std::string& dataDir,
                                                const std::string& platformName,
                                                eng::HeadlessAudio** audio) {
    eng::EngineServices services;
    auto recording = std::make_unique<eng::HeadlessAudio>();
    // Taken before the move below. The engine's services own the object, so the pointer must not
    // be used once the engine is gone.
    if (audio)
        *audio = recording.get();
    services.audio = std::move(recording);
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<eng::FileJsonStore>(dataDir);
    services.platformName = platformName;
    auto engine = std::make_unique<eng::Engine>(std::move(services));
    eng::setEngine(engine.get());
    return engine;
}

int runHeadlessGame(const HeadlessOptions& o) {
    std::vector<Command> commands;
    if (o.script) {
        auto text = readScript(*o.script);
        if (!text) {
            std::cerr << "fiftyrooms: the script " << *o.script << " is not a readable file\n";
            return 2;
        }
        try {
            commands = parseScript(*text, *o.script);
        } catch (const ParseError& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
    }
    eng::HeadlessAudio* audio = nullptr;
    auto enginePtr = makeHeadlessEngine(o.dataDir, o.platformName, &audio);
    eng::Engine& engine = *enginePtr;
    eng::HeadlessAudio& audioRef = *audio;
    engine.devOverlay().setOn(o.showZones);
    engine.setInputObserver(o.recorder);
    game::registerScenes(engine.scenes());
    if (o.extraScenes)
        o.extraScenes(engine.scenes());
    game::startUp();
    if (!o.script)
        return 0;
    ScriptRunner run(engine, audioRef, std::cout);
    run.recorder = o.recorder;
    // Screenshots come from a frame kept as a window keeps it, presented at every frame, so
    // that they show what a window drawing only on change would show at that moment.
    std::unique_ptr<eng::OffscreenFrame> frame;
    if (usesCommand(commands, "screenshot")) {
        // Made only for scripts that take screenshots, included files counted. Both lambdas hold
        // `frame` by reference, so it is declared outside this block to last through the run.
        frame = std::make_unique<eng::OffscreenFrame>(o.screenshotScale);
        frame->present(engine);
        run.afterFrame = [&frame, &engine] { frame->present(engine); };
        run.screenshot = [&frame, &engine](const std::string& path) {
            frame->present(engine);
            return frame->save(path);
        };
    }
    RunResult r = run.run(commands);
    // Comes before the state is taken, so that whatever it changes is in the recording.
    engine.runAfterFrame();
    if (o.recorder)
        o.recorder->finishWithState(gameState(engine));
    if (r.exitCode != 0)
        std::cerr << r.message << "\n";
    return r.exitCode;
}

} // namespace runner
