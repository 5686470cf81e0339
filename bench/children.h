#pragma once
// Measurements that need a process of their own: start-up (from the process's start to its
// first main-menu frame) and peak resident memory. The benchmark program runs itself as the
// child, with --child=NAME.

#include "engine/sdl/desktop.h"

#include <map>
#include <string>
#include <vector>

namespace bench {

struct ChildArgs {
    std::string mode; // startup-game, startup-floor, memory-walk, window-idle,
                      // window-memory-walk
    double scale = 1;
    std::string assetRoot;
    std::string dataDir;
    std::string scriptsDir;
    std::string pictures;   // startup-floor: the menu's pictures, one "x y w h path" a line
    std::vector<int> rooms; // memory-walk, window-memory-walk
    double thinkMs = 0;     // memory-walk: the pause before each input, spent prefetching
    int markerFd = -1;      // startup: one byte is written here once the frame is presented
    double spawnedAt = -1;  // startup: the parent's clock (ms) just before the spawn
    std::string scene;      // window-idle: the scene left idle
    bool minimised = false; // window-idle: with the window minimised
    double seconds = 0;     // window-idle: how long it is left so
};

// The peak resident memory of this process image (VmHWM), in kB.
long peakResidentKb();

// Runs the child mode; returns its exit code.
int runChildMode(const ChildArgs& a);

struct ChildRun {
    int exitCode = -1;
    double markerMs = -1; // from just before the spawn to the marker byte (-1: none came)
    std::string out;      // its standard output
    // Start-up children print "phase NAME MS" lines: when they reached a point, in ms
    // after the spawn.
    std::map<std::string, double> phases() const;
};

// Spawns this program with `args` (and the environment plus `env`), a pipe for the marker
// and one for standard output, and waits for it.
ChildRun spawnSelf(const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env, bool withMarker);

// The arguments that make a child of `a`.
std::vector<std::string> childArgv(const ChildArgs& a);

// A child's desktop game as `main` makes it (asset root, data folder, platform, scale); the
// caller says how the game starts.
eng::DesktopOptions childDesktopOptions(const ChildArgs& a);

} // namespace bench
