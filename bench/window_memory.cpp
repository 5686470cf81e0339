#include "bench/window_memory.h"

#include "bench/process_benchmarks.h"
#include "bench/session.h"
#include "bench/summary.h"
#include "bench/walks.h"
#include "bench/window_benchmarks.h"
#include "engine/sdl/desktop_app.h"
#include "runner/script_runner.h"
#include "shell/startup.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

namespace bench {

namespace {

// Plays one command of the walk in the window: inputs and jumps through the runner, then the
// player's pause spent in the game's own loop; a wait as that much time in the loop.
void playInWindow(eng::DesktopApp& app, runner::ScriptRunner& runner, const runner::Command& c,
                  double thinkMs, int& failures) {
    if (c.name == "repeat") {
        for (int i = 0; i < c.count; ++i)
            playInWindow(app, runner, *c.inner, thinkMs, failures);
        return;
    }
    if (c.name == "wait") {
        runLoopFor(app, std::stod(c.args.at(0)));
        return;
    }
    std::string failure;
    try {
        failure = runner.step(c);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // What the runner counts (sounds, music, saved settings) is not this game's to see.
    if (!failure.empty() && c.name == "expect scene")
        ++failures;
    if (isInput(c) || c.name == "goto")
        runLoopFor(app, thinkMs);
}

} // namespace

int windowMemoryWalk(const ChildArgs& a) {
    std::vector<RoomWalk> walks;
    for (int room : a.rooms)
        if (auto w = loadWalkthrough(a.scriptsDir, room))
            walks.push_back(std::move(*w));
    const auto commands = combinedWalk(walks);
    eng::DesktopOptions d = childDesktopOptions(a);
    d.startGame = [] {
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    d.openLink = [](const std::string&) { return true; }; // no browser opened by the walk
    static std::string renderer;
    d.onPresented = [](const eng::DesktopFrame& f) { renderer = f.renderer; };
    eng::DesktopApp app(d);
    if (!app.start() || SDL_InitSubSystem(SDL_INIT_TIMER) != 0)
        return 1;
    eng::HeadlessAudio counters; // the runner's own counts; the game plays through the mixer
    std::ostringstream sink;
    runner::ScriptRunner runner(app.engine(), counters, sink);
    int failures = 0;
    if (!runLoopFor(app, 500))
        return 1;
    for (auto& c : commands)
        playInWindow(app, runner, c, a.thinkMs, failures);
    const nlohmann::json j{{"maxrssKb", peakResidentKb()},
                           {"failures", failures},
                           {"rooms", walks.size()},
                           {"presented", app.presentedFrames()},
                           {"renderer", renderer}};
    std::cout << j.dump() << std::endl;
    std::_Exit(0); // as a window closed by the system: no teardown measured
}

void windowMemory(benchmark::State& st, const Config& cfg, const RoomPlans& plans, int scale) {
    const std::string display = displayOrSkip(st, "the window's memory");
    if (display.empty())
        return;
    ChildArgs a = walkChildArgs("window-memory-walk", cfg, plans, scale);
    a.thinkMs = cfg.windowThinkMs;
    auto env = windowEnvironment(display);
    env["SDL_AUDIODRIVER"] = "dummy"; // the music and sounds loaded and mixed as on a device
    nlohmann::json j;
    for (auto _ : st) {
        const double t0 = nowMs();
        ChildRun r = spawnSelf(childArgv(a), env, false);
        st.SetIterationTime((nowMs() - t0) / 1000);
        j = nlohmann::json::parse(r.out, nullptr, false);
        if (r.exitCode != 0 || j.is_discarded() || !j.contains("maxrssKb")) {
            st.SkipWithError("the window's walk did not finish");
            return;
        }
    }
    const double mb = j["maxrssKb"].get<double>() / 1024;
    Figure f;
    f.what = "window peak memory, walk of " + std::to_string(j["rooms"].get<int>()) + " rooms " +
             scaleName(scale);
    f.value = mb;
    f.floor = headlessPeakMb(cfg, plans, scale);
    f.limit = 1.3;
    f.unit = "MB";
    char note[200];
    std::snprintf(note, sizeof note,
                  "beside the headless walk's peak; Xvfb, renderer %s; %.0f ms in the loop "
                  "after each input; %d scenes off the walk's track, %ld frames presented",
                  j["renderer"].get<std::string>().c_str(), cfg.windowThinkMs,
                  j["failures"].get<int>(), j["presented"].get<long>());
    f.note = note;
    st.counters["peak_MB"] = mb;
    record("memory/window/" + std::to_string(scale), f);
}

} // namespace bench
