#include "runner/headless_game.h"

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/render/screenshot.h"
#include "engine/services/file_json_store.h"
#include "runner/script_runner.h"
#include "shell/startup.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace runner {

static std::optional<std::string> readScript(const std::string& path) {
    std::stringstream ss;
    if (path == "-") {
        ss << std::cin.rdbuf();
        return ss.str();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    ss << in.rdbuf();
    return ss.str();
}

int runHeadlessGame(const HeadlessOptions& o) {
    std::vector<Command> commands;
    if (o.script) {
        auto text = readScript(*o.script);
        if (!text) {
            std::cerr << "fiftyrooms: cannot read the script " << *o.script << "\n";
            return 2;
        }
        try {
            commands = parseScript(*text);
        } catch (const ParseError& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
    }
    eng::EngineServices services;
    auto audio = std::make_unique<eng::HeadlessAudio>();
    eng::HeadlessAudio& audioRef = *audio;
    services.audio = std::move(audio);
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<eng::FileJsonStore>(o.dataDir);
    services.platformName = o.platformName;
    eng::Engine engine(std::move(services));
    eng::setEngine(&engine);
    game::registerScenes(engine.scenes());
    if (o.extraScenes)
        o.extraScenes(engine.scenes());
    game::startUp();
    if (!o.script)
        return 0;
    ScriptRunner run(engine, audioRef, std::cout);
    const double scale = o.screenshotScale;
    run.screenshot = [&engine, scale](const std::string& path) {
        return eng::writeScreenshot(engine, path, scale);
    };
    RunResult r = run.run(commands);
    if (r.exitCode != 0)
        std::cerr << r.message << "\n";
    return r.exitCode;
}

} // namespace runner
