#pragma once
// What the desktop window costs while nothing moves: the game in a real window on a private
// X server (Xvfb, Mesa's software GL), left idle on a screen for some seconds, its CPU time
// beside that of the same program drawing every frame (FIFTYROOMS_DRAW_EVERY_FRAME=1).

#include "bench/children.h"
#include "bench/config.h"
#include "engine/sdl/desktop_app.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

// The X display of a private Xvfb, started on first use and stopped when the program ends;
// "" when there is none to be had (Xvfb missing), with `why` saying so.
std::string privateDisplay(std::string& why);

// That display, or "" with the benchmark skipped and a warning that `what` was not measured.
std::string displayOrSkip(benchmark::State& st, const std::string& what);

// Runs the desktop loop as runDesktop runs it, for `ms`; false once the game is over.
bool runLoopFor(eng::DesktopApp& app, double ms);

// The environment of a child whose window is on `display`: X11, no sound device.
std::map<std::string, std::string> windowEnvironment(const std::string& display);

// Idle CPU of the window on `scene` ("menu" or a room's scene), shown or minimised.
void idleCpu(benchmark::State& st, const Config& cfg, std::string scene, bool minimised, int scale);

// The child: the desktop game on `a.scene`, settled, then left alone for `a.seconds`; prints
// its CPU time over them as JSON.
int windowIdleChild(const ChildArgs& a);

} // namespace bench
