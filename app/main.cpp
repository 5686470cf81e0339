// fiftyrooms: the game in a window, or headless under a play script.

#include "app/options.h"
#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/render/screenshot.h"
#include "engine/sdl/desktop.h"
#include "engine/services/file_json_store.h"
#include "runner/script_runner.h"
#include "shell/asset_catalog.h"
#include "shell/startup.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string defaultDataDir() {
    char* pref = SDL_GetPrefPath("fiftyrooms", "fiftyrooms");
    std::string dir = pref ? pref : "./fiftyrooms-data/";
    SDL_free(pref);
    return dir;
}

int runHeadless(const app::Options& o) {
    std::vector<runner::Command> commands;
    if (o.script) {
        std::string text;
        if (*o.script == "-") {
            std::stringstream ss;
            ss << std::cin.rdbuf();
            text = ss.str();
        } else {
            std::ifstream in(*o.script, std::ios::binary);
            if (!in) {
                std::cerr << "fiftyrooms: cannot read the script " << *o.script << "\n";
                return 2;
            }
            std::stringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
        try {
            commands = runner::parseScript(text);
        } catch (const runner::ParseError& e) {
            std::cerr << e.what() << "\n";
            return 2;
        }
    }
    eng::EngineServices services;
    auto audio = std::make_unique<eng::HeadlessAudio>();
    eng::HeadlessAudio& audioRef = *audio;
    services.audio = std::move(audio);
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<eng::FileJsonStore>(o.dataDir.value_or(defaultDataDir()));
    services.platformName = app::platformName(o.platform.value_or("desktop"));
    eng::Engine engine(std::move(services));
    eng::setEngine(&engine);
    game::registerScenes(engine.scenes());
    game::startUp();
    if (!o.script)
        return 0;
    runner::ScriptRunner run(engine, audioRef, std::cout);
    const double scale = o.windowScale.value_or(1.0);
    run.screenshot = [&engine, scale](const std::string& path) {
        return eng::writeScreenshot(engine, path, scale);
    };
    runner::RunResult r = run.run(commands);
    if (r.exitCode != 0)
        std::cerr << r.message << "\n";
    return r.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    app::Options o;
    try {
        o = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::UsageError& e) {
        std::cerr << "fiftyrooms: " << e.what() << "\n" << app::usage();
        return 2;
    }
    if (o.listAssets) {
        for (auto& line : game::assetListLines())
            std::cout << line << "\n";
        return 0;
    }
    if (o.headless)
        return runHeadless(o);
    eng::DesktopOptions d;
    d.dataDir = o.dataDir.value_or(defaultDataDir());
    d.platformName = app::platformName(o.platform.value_or("desktop"));
    d.windowScale = o.windowScale;
    d.startGame = [] {
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    return eng::runDesktop(d);
}
