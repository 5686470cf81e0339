// fiftyrooms_bench: the game's costs beside their floors (the same work done straight with
// SDL), with drawing on, at scales 1, 2 and 4:
//   room entry   the advance (or a level-select jump) up to the next room's first frame
//   worst touch  the slowest touch-to-frame over each room's walkthrough
//   frame cost   the busiest screen of each room, drawn again and again
//   start-up     process start up to the first main-menu frame (child processes)
//   memory       peak resident memory over a walk of every room (a child process), headless
//                and in a window under Xvfb
//   walk         the same walk headless with drawing off
// Every figure is printed with its floor, their ratio and the target; the program fails (exit
// 1) when the game cannot be walked as its walkthroughs say, never on a timing.

#include "bench/children.h"
#include "bench/config.h"
#include "bench/plans.h"
#include "bench/process_benchmarks.h"
#include "bench/room_benchmarks.h"
#include "bench/standin_pictures.h"
#include "bench/summary.h"
#include "bench/walk_benchmarks.h"
#include "bench/walks.h"
#include "bench/window_benchmarks.h"
#include "bench/window_memory.h"
#include "engine/assets.h"
#include "engine/memory_habits.h"

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace bench;

// Splits on commas and skips empty parts, so "51,,52" gives {51, 52} and an empty value gives an
// empty list. For --rooms an empty list counts as not given, and main then takes existingRooms().
// Each part has to start with a number, as std::stoi throws otherwise.
std::vector<int> numberList(const std::string& s) {
    std::vector<int> v;
    std::stringstream ss(s);
    for (std::string part; std::getline(ss, part, ',');)
        if (!part.empty())
            v.push_back(std::stoi(part));
    return v;
}

std::string roomName(int room) {
    return "room " + std::to_string(room);
}

// Matches only when `arg` starts with the name followed by "=", which keeps --scale and --scales
// apart: "--scales=1,2" does not start with "--scale=". On a match `value` gets the rest, empty
// for "--rooms="; otherwise it is left as it was.
bool takeOption(const std::string& arg, const char* name, std::string& value) {
    const std::string prefix = std::string(name) + "=";
    if (arg.rfind(prefix, 0) != 0)
        return false;
    value = arg.substr(prefix.size());
    return true;
}

void usage() {
    std::cout
        << "fiftyrooms_bench [--quick] [--rooms=51,52] [--scales=1,2,4] [--asset-root=DIR]\n"
           "                 [--scripts=DIR] [--startup-runs=N] [--walk-runs=N] [--touch-log]\n"
           "                 [--one-core] [--think-ms=MS] [--window-think-ms=MS] "
           "[--idle-seconds=S]\n"
           "                 [Google Benchmark options, e.g. --benchmark_filter=entry]\n"
           "--quick: the first two rooms with a walkthrough, scale 1 (2 for memory), few runs.\n"
           "--touch-log: every input's time in the last walk of each room.\n"
           "--one-core: everything, child processes too, on one CPU as on a phone.\n"
           "--think-ms: the pause before each input of a walk, spent making the pictures not\n"
           "  shown yet (default 300; 0: inputs back to back).\n"
           "--window-think-ms: the same pause in the window's memory walk, in real time\n"
           "  (default 40).\n"
           "--idle-seconds: how long the window is left idle for its CPU time (default 10).\n";
}

} // namespace

// One program plays two parts: with --child it runs that single mode and returns its result,
// otherwise it registers and runs the benchmarks. Then the order matters: asset root, plans,
// registration, run and summary each build on the steps before.
int main(int argc, char** argv) {
    Config cfg;
    ChildArgs child;
    bool rootGiven = false, minTimeGiven = false;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        if (a == "--help" || a == "-h") {
            usage();
            std::vector<char*> help{argv[0], argv[i]};
            int n = 2;
            benchmark::Initialize(&n, help.data());
            return 0;
        } else if (a == "--quick") {
            cfg.quick = true;
        } else if (a == "--one-core") {
            // As on a phone with one core: this process and every child on the CPU it is on.
            cpu_set_t one;
            // Set as soon as the option is read, before any picture is made or child started,
            // because on Linux a child inherits the CPU mask. sched_getcpu() gives -1 on failure,
            // which max turns into CPU 0.
            CPU_ZERO(&one);
            CPU_SET(std::max(0, sched_getcpu()), &one);
            sched_setaffinity(0, sizeof one, &one);
        } else if (takeOption(a, "--rooms", v)) {
            cfg.rooms = numberList(v);
            child.rooms = cfg.rooms;
        } else if (takeOption(a, "--scales", v)) {
            cfg.scales = numberList(v);
        } else if (takeOption(a, "--asset-root", v)) {
            cfg.assetRoot = v;
            child.assetRoot = v;
            rootGiven = true;
        } else if (takeOption(a, "--scripts", v)) {
            cfg.scriptsDir = v;
            child.scriptsDir = v;
        } else if (takeOption(a, "--startup-runs", v)) {
            cfg.startupRuns = std::max(1, std::stoi(v));
        } else if (takeOption(a, "--walk-runs", v)) {
            cfg.walkRuns = std::max(1, std::stoi(v));
        } else if (takeOption(a, "--think-ms", v)) {
            cfg.thinkMs = std::max(0.0, std::stod(v));
            child.thinkMs = cfg.thinkMs;
        } else if (a == "--touch-log") {
            cfg.touchLog = true;
        } else if (takeOption(a, "--child", v)) {
            child.mode = v;
        } else if (takeOption(a, "--scale", v)) {
            child.scale = std::stod(v);
        } else if (takeOption(a, "--data-dir", v)) {
            child.dataDir = v;
        } else if (takeOption(a, "--pictures", v)) {
            child.pictures = v;
        } else if (takeOption(a, "--marker-fd", v)) {
            child.markerFd = std::stoi(v);
        } else if (takeOption(a, "--spawned-at", v)) {
            child.spawnedAt = std::stod(v);
        } else if (takeOption(a, "--scene", v)) {
            child.scene = v;
        } else if (a == "--minimised") {
            child.minimised = true;
        } else if (takeOption(a, "--seconds", v)) {
            child.seconds = std::stod(v);
        } else if (takeOption(a, "--window-think-ms", v)) {
            cfg.windowThinkMs = std::max(0.0, std::stod(v));
        } else if (takeOption(a, "--idle-seconds", v)) {
            cfg.idleSeconds = std::max(0.5, std::stod(v));
        } else {
            if (a.rfind("--benchmark_min_time", 0) == 0)
                minTimeGiven = true;
            rest.push_back(argv[i]);
        }
    }
    // A child leaves here, before the scratch folder, the pictures and the plans are made, so
    // starting one costs none of that and removes nothing of its parent's.
    if (!child.mode.empty()) {
        eng::returnLargeBlocksToTheSystem(); // as the game's own main does
        return runChildMode(child);
    }
    (void)rootGiven;

    // A named string rather than a literal, because `rest` wants a writable char* that stays
    // valid. The 0.2 seconds governs only the benchmarks without a fixed count (entry, frame and
    // walk/headless); the others set Iterations().
    std::string minTime = "--benchmark_min_time=0.2";
    if (!minTimeGiven)
        rest.push_back(minTime.data());
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    // Initialize takes out the arguments it knows and lowers restCount. Anything left beyond the
    // program name is an unknown option and ends the run with 2, before any folder has been made.
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) {
        usage();
        return 2;
    }

    char tmpl[] = "/tmp/fiftyrooms-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::cerr << "fiftyrooms_bench: cannot make a scratch folder\n";
        return 1;
    }
    cfg.workDir = tmpl;
    cfg.memDir = memoryFolder(cfg.workDir);

    std::vector<int> rooms = cfg.rooms.empty() ? existingRooms() : cfg.rooms;
    if (cfg.quick) {
        // Applied after parsing, so --quick wins over --scales, --startup-runs and --walk-runs
        // wherever it stands on the command line. The idle time is only capped: 10 seconds become
        // 1, but 0.5 stays.
        cfg.scales = {1};
        cfg.startupRuns = 2;
        cfg.walkRuns = 1;
        cfg.idleSeconds = std::min(cfg.idleSeconds, 1.0);
    }
    std::vector<int> variants;
    for (int s : {1, 2, 4}) {
        // The memory walks run at scale 2, and at 4 unless quick, whatever --scales says, so their
        // pictures are needed too. With --scales=1 this gives {1, 2, 4}; with --quick it gives {1,
        // 2}.
        bool wanted = std::find(cfg.scales.begin(), cfg.scales.end(), s) != cfg.scales.end();
        if (wanted || (s == 2) || (s == 4 && !cfg.quick)) // the memory walk's scales
            variants.push_back(s);
    }
    // Has to be set before the benchmarks run: the start-up and memory children are given
    // eng::assetRoot() as their own root, not cfg.assetRoot.
    eng::setAssetRoot(pictureRoot(cfg.assetRoot, cfg.standIns, variants, std::cout));

    // The benchmarks below hold references into `plans`, so it has to outlive the run, and its
    // maps must not lose entries after registration.
    RoomPlans plans = makePlans(rooms, cfg.scriptsDir, cfg.memDir + "/plans");
    if (cfg.quick) {
        std::vector<int> two;
        // `walks` is a map ordered by room number, so these are the two lowest rooms with a
        // walkthrough: with walks for 51, 53 and 54, rooms 51 and 53. Only `rooms` shrinks; the
        // other walks have already been played by makePlans.
        for (auto& [room, w] : plans.walks)
            if (two.size() < 2)
                two.push_back(room);
        plans.rooms = two;
    }
    for (auto& p : plans.problems)
        walkFailed("walkthrough does not hold headless: " + p);
    for (int room : plans.rooms)
        if (!plans.walks.count(room))
            warn(roomName(room) + " has no walkthrough: only its entry is measured");

    using benchmark::RegisterBenchmark;
    for (int scale : cfg.scales) {
        for (int room : plans.rooms) {
            const std::string tag = "level" + std::to_string(room) + "/" + scaleName(scale);
            // makePlans gives every room it is asked for an entry, so at() finds one. std::cref is
            // there because registering copies its arguments, which would otherwise copy the whole
            // plan. Manual time takes each iteration's figure from SetIterationTime instead of the
            // loop's own clock.
            RegisterBenchmark(("entry/" + tag).c_str(), roomEntry, std::cref(cfg),
                              std::cref(plans.entries.at(room)), scale)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            if (plans.walks.count(room))
                RegisterBenchmark(("touch/" + tag).c_str(), worstTouch, std::cref(cfg),
                                  std::cref(plans.walks.at(room)), scale)
                    ->UseManualTime()
                    ->Iterations(cfg.walkRuns)
                    ->Unit(benchmark::kMillisecond);
            // A room can have a walkthrough and still no screen, when no command of the walk left
            // a visible object in it.
            if (plans.screens.count(room))
                RegisterBenchmark(("frame/" + tag).c_str(), frameCost, std::cref(cfg),
                                  std::cref(plans.screens.at(room)), scale)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        }
        RegisterBenchmark(("startup/" + scaleName(scale)).c_str(), startUp, std::cref(cfg), scale)
            ->UseManualTime()
            ->Iterations(cfg.startupRuns)
            ->Unit(benchmark::kMillisecond);
    }
    // One iteration is a whole walk in a child process, hence the fixed count. The time it sets is
    // only how long the walk took; the figure held against a limit is the memory.
    for (int scale : cfg.quick ? std::vector<int>{2} : std::vector<int>{2, 4})
        RegisterBenchmark(("memory/" + scaleName(scale)).c_str(), memory, std::cref(cfg),
                          std::cref(plans), scale)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (int scale : cfg.quick ? std::vector<int>{} : std::vector<int>{2, 4})
        RegisterBenchmark(("memory/window/" + scaleName(scale)).c_str(), windowMemory,
                          std::cref(cfg), std::cref(plans), scale)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    // The window left idle at @2x: on the menu, in the first room, and minimised.
    for (auto [scene, minimised] :
         {std::pair{"menu", false}, std::pair{"level51", false}, std::pair{"menu", true}})
        RegisterBenchmark(("idle/" + std::string(scene) + (minimised ? "/minimised" : "")).c_str(),
                          idleCpu, std::cref(cfg), std::string(scene), minimised, 2)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("save/settings", durableSave, std::cref(cfg))
        ->UseManualTime()
        ->Iterations(cfg.quick ? 3 : 25)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("walk/headless", headlessWalk, std::cref(cfg), std::cref(plans))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary(std::cout);
    // The error_code form does not throw, so a folder that cannot be removed leaves the exit code
    // to the walks alone.
    std::error_code ec;
    fs::remove_all(cfg.workDir, ec);
    fs::remove_all(cfg.memDir, ec);
    return walkFailures() ? 1 : 0;
}
