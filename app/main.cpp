// fiftyrooms: the game in a window, or headless under a play script.

#include "app/options.h"
#include "app/record_file.h"
#include "engine/engine.h"
#include "engine/memory_habits.h"
#include "engine/sdl/desktop.h"
#include "rooms/asset_catalog.h"
#include "runner/headless_game.h"
#include "runner/state.h"
#include "shell/startup.h"
#include "solver/solve_command.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

// SDL_GetPrefPath hands over a string the caller must free, so it is copied into dir before
// SDL_free. When SDL has no such folder the pointer is null and a folder relative to the working
// directory is used.
std::string defaultDataDir() {
    char* pref = SDL_GetPrefPath("fiftyrooms", "fiftyrooms");
    std::string dir = pref ? pref : "./fiftyrooms-data/";
    SDL_free(pref);
    return dir;
}

// recorder is null without --record and is passed on as it is. A script path of "-" is also handed
// over untouched.
int runHeadless(const app::Options& o, const std::string& dataDir, const std::string& platform,
                runner::ScriptRecorder* recorder) {
    runner::HeadlessOptions h;
    h.recorder = recorder;
    h.dataDir = dataDir;
    h.platformName = app::platformName(platform);
    h.script = o.script;
    h.screenshotScale = o.windowScale.value_or(1.0);
    h.showZones = o.showZones;
    return runner::runHeadlessGame(h);
}

} // namespace

// The modes are tried in a fixed order and the first that applies ends the program, so --help wins
// over --version, and both win over --solve.
int main(int argc, char** argv) {
    eng::returnLargeBlocksToTheSystem();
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
        for (auto& line : game::assetListLines(game::catalogScenes()))
            std::cout << line << "\n";
        return 0;
    }
    if (o.solve) {
        solver::SolveOptions s;
        s.rooms = *o.solve;
        s.outDir = o.solveOut;
        return solver::runSolve(s, std::cout, std::cerr);
    }
    const std::string dataDir = o.dataDir ? *o.dataDir : defaultDataDir();
    const std::string platform = o.platform.value_or("desktop");
    // Declared in main so that it outlives the run: the lambdas below hold only a plain pointer to
    // its recorder.
    app::RecordFile record;
    if (o.record && !record.open(*o.record, dataDir, platform)) {
        std::cerr << "fiftyrooms: cannot write " << *o.record << ": " << std::strerror(errno)
                  << "\n";
        return 2;
    }
    if (o.headless)
        return runHeadless(o, dataDir, platform, record.recorder());
    eng::DesktopOptions d;
    d.dataDir = dataDir;
    d.platformName = app::platformName(platform);
    d.windowScale = o.windowScale;
    d.showZones = o.showZones;
    // Runs once the engine exists. The observer is set before startUp, so it is already in place
    // when the first scene appears.
    d.startGame = [recorder = record.recorder()] {
        eng::engine().setInputObserver(recorder);
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    // Set only when there is a recorder, so the callback can use the pointer without a test.
    if (auto* recorder = record.recorder())
        d.onGameOver = [recorder] { recorder->finishWithState(runner::gameState(eng::engine())); };
    return eng::runDesktop(d);
}
