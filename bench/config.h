#pragma once
// What a run of the benchmark measures and where, and what every benchmark shares.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

struct Config {
    std::string assetRoot = FR_BINARY_DIR; // where assets/ is
    std::string standIns = FR_BINARY_DIR "/bench/stand-in-pictures";
    std::string scriptsDir = FR_SOURCE_DIR "/tests/scripts";
    std::vector<int> scales{1, 2, 4};
    std::vector<int> rooms; // empty: every room that exists
    bool quick = false;
    int startupRuns = 7;
    int walkRuns = 5;
    bool touchLog = false; // print every input's time of the last walk of each room
    // A player's pause before each input, which the game spends making the pictures not
    // shown yet, as the desktop loop does between frames (0: inputs back to back).
    double thinkMs = 300;
    // The same pause in the window's walk, spent in the game's own loop in real time.
    double windowThinkMs = 40;
    double idleSeconds = 10; // how long the window is left idle for its CPU time
    std::string workDir;     // scratch on disk: the menu's picture list, settings on disk
    // Settings folders on a memory file system where there is one, so that timings are the
    // game's own work and not the disk's; the durable save is measured on disk by itself.
    std::string memDir;
};

std::string scaleName(int scale);

// The medians of a benchmark's figures and floors, as its counters.
void settleCounters(benchmark::State& st, const std::vector<double>& figures,
                    const std::vector<double>& floors);

} // namespace bench
