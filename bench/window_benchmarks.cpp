/*
 * Measures the CPU time of an idle game window by running this program again as a child process.
 * idleCpu finds a display, then starts the child twice per iteration, once drawing on change and
 * once drawing every frame. windowIdleChild starts the game, lets it settle, measures itself and
 * prints one line of JSON, which the parent parses into a figure. runLoopFor drives the game loop
 * for a set time; its stop flag is shared by the whole process, so only one stretch may run at a
 * time.
 */
#include "bench/window_benchmarks.h"

#include "bench/children.h"
#include "bench/session.h"
#include "bench/summary.h"
#include "engine/assets.h"
#include "engine/sdl/desktop_app.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "shell/startup.h"
#include "tests/unit/engine/sdl/xvfb_server.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sys/resource.h>

namespace bench {

namespace {

double cpuMsOfThisProcess() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // User and system time together, in ms: 1 s and 250000 us give 1250.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Atomic because SDL runs timer callbacks on a thread of its own, while the loop reads the flag.
std::atomic<bool> timeUp{false};

// Ends the current stretch of the loop: sets the flag and wakes a loop asleep on events.
Uint32 endStretch(Uint32, void*) {
    // Set before the event is pushed: a loop woken by the event must find the flag set, or it
    // could go back to sleep.
    timeUp = true;
    SDL_Event ev{};
    ev.type = SDL_USEREVENT;
    SDL_PushEvent(&ev);
    // Returning 0 keeps SDL from repeating the timer.
    return 0;
}

} // namespace

bool runLoopFor(eng::DesktopApp& app, double ms) {
    timeUp = false;
    // Fractions are cut off, and anything below 1 ms is raised to 1.
    SDL_AddTimer(static_cast<Uint32>(std::max(1.0, ms)), endStretch, nullptr);
    while (!timeUp) {
        if (!app.iterate())
            return false;
        // Checked again because the time may run out during iterate(); if it does so just after
        // this check, the pushed event ends the wait.
        if (!timeUp)
            app.waitForWork();
    }
    return true;
}

std::string displayOrSkip(benchmark::State& st, const std::string& what) {
    std::string why;
    const std::string display = privateDisplay(why);
    // The caller must return on an empty display, since SkipWithError does not leave the function.
    if (display.empty()) {
        warn(what + " not measured: " + why);
        st.SkipWithError(why.c_str());
    }
    return display;
}

std::map<std::string, std::string> windowEnvironment(const std::string& display) {
    return {{"DISPLAY", display},
            {"SDL_VIDEODRIVER", "x11"},
            // The loop's cost alone: no sound device, no mixing.
            {"SDL_AUDIODRIVER", "none"}};
}

std::string privateDisplay(std::string& why) {
    // One server object serves every call in the process.
    static testing_support::XvfbServer x;
    why = x.why();
    return x.display();
}

int windowIdleChild(const ChildArgs& a) {
    eng::DesktopOptions d = childDesktopOptions(a);
    d.startGame = [] {
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    eng::DesktopApp app(d);
    // The timer subsystem is for runLoopFor, which ends its stretches with an SDL timer.
    if (!app.start() || SDL_InitSubSystem(SDL_INIT_TIMER) != 0)
        return 1;
    if (a.scene != "menu") {
        // A scene without a room gives 0 and leaves the level alone. The level is set before the
        // jump, so it is in place when the scene changes.
        if (int room = game::roomOfScene(a.scene))
            game::globals().levelInPlay = room;
        app.engine().scenes().gotoScene(a.scene);
    }
    // Settled: the scene's first frame drawn and its pictures not shown yet made.
    if (!runLoopFor(app, 2000))
        return 1;
    if (a.minimised) {
        // Without a window manager (Xvfb) there is no one to iconify the window: it is also
        // unmapped, which the game is told as its being hidden.
        SDL_MinimizeWindow(app.window());
        SDL_HideWindow(app.window());
        // Gives the work of hiding the window time to finish before the measurement starts.
        if (!runLoopFor(app, 200))
            return 1;
    }
    // Starting values are read after settling, so start-up and the first drawing stay out of the
    // differences.
    const long framesBefore = app.presentedFrames();
    const double cpu0 = cpuMsOfThisProcess(), wall0 = nowMs();
    if (!runLoopFor(app, a.seconds * 1000))
        return 1;
    const nlohmann::json j{{"cpuMs", cpuMsOfThisProcess() - cpu0},
                           {"wallMs", nowMs() - wall0},
                           {"presented", app.presentedFrames() - framesBefore}};
    // The flush by endl matters: _Exit does not flush the streams, and the parent would read
    // nothing.
    std::cout << j.dump() << std::endl;
    std::_Exit(0); // as a window closed by the system: no teardown measured
}

void idleCpu(benchmark::State& st, const Config& cfg, std::string scene, bool minimised,
             int scale) {
    const std::string display = displayOrSkip(st, "idle CPU");
    if (display.empty())
        return;
    ChildArgs a;
    a.mode = "window-idle";
    a.scale = scale;
    a.assetRoot = eng::assetRoot();
    a.dataDir = cfg.memDir + "/idle";
    a.scene = scene;
    a.minimised = minimised;
    a.seconds = cfg.idleSeconds;
    std::map<std::string, std::string> env = windowEnvironment(display);
    nlohmann::json onChange, everyFrame;
    for (auto _ : st) {
        const double t0 = nowMs();
        // Both children get the same arguments and differ only in this variable; the pointer picks
        // which result is filled.
        for (auto [j, every] : {std::pair{&onChange, "0"}, std::pair{&everyFrame, "1"}}) {
            env["FIFTYROOMS_DRAW_EVERY_FRAME"] = every;
            ChildRun r = spawnSelf(childArgv(a), env, false);
            *j = nlohmann::json::parse(r.out, nullptr, false);
            // The parse above does not throw, so bad output arrives here as a discarded value.
            if (r.exitCode != 0 || j->is_discarded() || !j->contains("cpuMs")) {
                st.SkipWithError("the idle window did not run");
                return;
            }
        }
        // Covers both children with start-up and settling; the figure itself comes from the times
        // they report.
        st.SetIterationTime((nowMs() - t0) / 1000);
    }
    auto share = [](const nlohmann::json& j) {
        // 150 ms of CPU over 10000 ms is 1.5 %.
        return 100 * j["cpuMs"].get<double>() / j["wallMs"].get<double>();
    };
    // Drops the first five characters of the scene name; a name shorter than that would make
    // substr throw.
    const std::string where = scene == "menu" ? "menu" : "room " + scene.substr(5);
    Figure f;
    f.what = "idle CPU, " + where + (minimised ? " minimised " : " ") + scaleName(scale);
    f.value = share(onChange);
    // There is no floor, so this is an absolute bound in percent, and with `strict` exactly 2 %
    // misses it.
    f.limit = minimised ? 0.5 : 2;
    f.strict = true;
    f.unit = "%";
    char note[200];
    std::snprintf(note, sizeof note,
                  "%% of a core over %.0f s, Xvfb; drawing every frame %.1f %%; frames "
                  "presented %d / %d",
                  cfg.idleSeconds, share(everyFrame), onChange["presented"].get<int>(),
                  everyFrame["presented"].get<int>());
    f.note = note;
    st.counters["cpu_pct"] = f.value;
    st.counters["every_frame_pct"] = share(everyFrame);
    // The key names scene, state and scale, so each combination keeps its own row.
    record("idle/" + where + (minimised ? "/min" : "") + "/" + std::to_string(scale), f);
}

} // namespace bench
