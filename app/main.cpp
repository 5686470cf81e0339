// fiftyrooms: the game in a window, or headless under a play script.

#include "app/options.h"
#include "engine/engine.h"
#include "engine/sdl/desktop.h"
#include "runner/headless_game.h"
#include "shell/asset_catalog.h"
#include "shell/startup.h"

#include <SDL.h>

#include <iostream>

namespace {

std::string defaultDataDir() {
    char* pref = SDL_GetPrefPath("fiftyrooms", "fiftyrooms");
    std::string dir = pref ? pref : "./fiftyrooms-data/";
    SDL_free(pref);
    return dir;
}

int runHeadless(const app::Options& o) {
    runner::HeadlessOptions h;
    h.dataDir = o.dataDir.value_or(defaultDataDir());
    h.platformName = app::platformName(o.platform.value_or("desktop"));
    h.script = o.script;
    h.screenshotScale = o.windowScale.value_or(1.0);
    h.showZones = o.showZones;
    return runner::runHeadlessGame(h);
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
    if (o.help) {
        std::cout << app::usage();
        return 0;
    }
    if (o.version) {
        std::cout << "fiftyrooms " << FR_VERSION << "\n";
        return 0;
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
    d.showZones = o.showZones;
    d.startGame = [] {
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    return eng::runDesktop(d);
}
