// fiftyrooms_bench: the game's costs beside their floors (the same work done straight with
// SDL), with drawing on, at scales 1, 2 and 4:
//   room entry   the advance (or a level-select jump) up to the next room's first frame
//   worst touch  the slowest touch-to-frame over each room's walkthrough
//   frame cost   the busiest screen of each room, drawn again and again
//   start-up     process start up to the first main-menu frame (child processes)
//   memory       peak resident memory over a walk of every room (a child process)
//   walk         the same walk headless with drawing off
// Every figure is printed with its floor, their ratio and the target; the program fails only
// when it cannot measure, never on a timing.

#include "bench/children.h"
#include "bench/floors.h"
#include "bench/plans.h"
#include "bench/session.h"
#include "bench/standin_pictures.h"
#include "bench/summary.h"
#include "bench/walks.h"
#include "engine/assets.h"
#include "engine/services/file_json_store.h"
#include "runner/state.h"
#include "shell/gamesettings.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace bench;

struct Config {
    std::string assetRoot = FR_BINARY_DIR;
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
    std::string workDir; // scratch on disk: the menu's picture list, settings on disk
    // Settings folders on a memory file system where there is one, so that timings are the
    // game's own work and not the disk's; the durable save is measured on disk by itself.
    std::string memDir;
};

std::vector<int> numberList(const std::string& s) {
    std::vector<int> v;
    std::stringstream ss(s);
    for (std::string part; std::getline(ss, part, ',');)
        if (!part.empty())
            v.push_back(std::stoi(part));
    return v;
}

std::string scaleName(int scale) {
    return "@" + std::to_string(scale) + "x";
}

std::string roomName(int room) {
    return "room " + std::to_string(room);
}

void settleCounters(benchmark::State& st, const std::vector<double>& figures,
                    const std::vector<double>& floors) {
    const double f = median(figures), fl = median(floors);
    st.counters["figure_ms"] = f;
    st.counters["floor_ms"] = fl;
    st.counters["ratio"] = fl > 0 ? f / fl : 0;
}

// ---- room entry ----

// Room-entry floors by room and scale, for the worst touch of the same room.
std::map<std::pair<int, int>, double>& entryFloors() {
    static std::map<std::pair<int, int>, double> m;
    return m;
}

void roomEntry(benchmark::State& st, const Config& cfg, const EntryPlan& plan, int scale) {
    Frame frame(scale);
    const std::string data = cfg.memDir + "/entry";
    std::vector<double> figures, floors;
    // The pictures of the room's first frame, found once.
    std::vector<Placement> placed;
    {
        GameSession s(data);
        for (auto& c : plan.before)
            play(s, c, {});
        s.runner().step(plan.enter);
        placed = picturesOf(runner::visibleObjects(s.engine()), scale);
    }
    const std::size_t pictures = placed.size();
    long iteration = 0;
    for (auto _ : st) {
        GameSession s(data);
        for (auto& c : plan.before)
            play(s, c, {});
        // The screen before the entry is drawn, so its pictures are cached as in play;
        // nothing of the room entered is.
        frame.renderer().cache().clear();
        frame.draw(s.engine());

        // Game and floor take turns to go first, so that neither always finds the memory
        // the other has just freed.
        double pictureFloor = 0;
        const bool floorFirst = iteration++ % 2 == 1;
        if (floorFirst)
            pictureFloor = coldPictureFloorMs(frame.sdl(), placed, frame.variant());
        const double t0 = nowMs();
        s.runner().step(plan.enter);
        frame.draw(s.engine());
        const double t1 = nowMs();
        if (!floorFirst)
            pictureFloor = coldPictureFloorMs(frame.sdl(), placed, frame.variant());
        if (s.scene() != sceneOf(plan.room)) {
            st.SkipWithError(("the entry led to " + s.scene()).c_str());
            break;
        }
        figures.push_back(t1 - t0);
        floors.push_back(pictureFloor);
        st.SetIterationTime((t1 - t0) / 1000);
    }
    settleCounters(st, figures, floors);
    entryFloors()[{plan.room, scale}] = median(floors);
    Figure f;
    f.what = "room entry " + std::to_string(plan.room) + " " + scaleName(scale);
    f.value = median(figures);
    f.floor = median(floors);
    f.limit = 1.25;
    f.unit = "ms";
    f.note = plan.how + ", " + std::to_string(pictures) + " pictures";
    record("entry/" + std::to_string(plan.room) + "/" + std::to_string(scale), f);
}

// ---- worst touch ----

const std::string& pictureFile(const eng::Node& n) {
    static const std::string none;
    if (n.kind == eng::Kind::Image)
        return n.file;
    return n.pictureFill ? n.pictureFill->file : none;
}

void worstTouch(benchmark::State& st, const Config& cfg, const RoomWalk& walk, int scale) {
    Frame frame(scale);
    const std::string data = cfg.memDir + "/touch";
    const std::string room = sceneOf(walk.room);
    std::vector<double> worsts, floors, ownFloors;
    int worstLine = 0;
    std::size_t worstFresh = 0;
    std::string offTrack;
    std::ostringstream log;
    for (auto _ : st) {
        log.str("");
        GameSession s(data);
        frame.renderer().cache().clear();
        double worst = 0, floor = 0, ownFloor = 0;
        std::size_t freshCount = 0;
        int line = 0;
        bool entered = false, left = false;
        PlayHooks hooks;
        hooks.frame = &frame;
        std::set<std::string> before; // picture files on screen before the input
        hooks.beforeInput = [&](const runner::Command&) {
            if (cfg.thinkMs > 0) {
                const double until = nowMs() + cfg.thinkMs;
                frame.renderer().prefetch(s.engine().root(), frame.viewport(),
                                          [until] { return nowMs() < until; });
            }
            before.clear();
            for (auto& v : runner::visibleObjects(s.engine()))
                before.insert(pictureFile(*v.node));
        };
        hooks.onInput = [&](const runner::Command& c, double ms) {
            if (left || !entered)
                return;
            if (s.scene() != room) { // the advance: measured as the next room's entry
                left = true;
                return;
            }
            log << "  " << walk.path << ":" << c.line << " " << runner::printCommand(c) << "  "
                << ms << " ms";
            if (cfg.touchLog) {
                std::string shown;
                for (auto& v : runner::visibleObjects(s.engine())) {
                    const std::string name = runner::pictureName(*v.node);
                    if (!name.empty() && !before.count(pictureFile(*v.node)) &&
                        shown.find(name) == std::string::npos)
                        shown += " " + name;
                }
                if (!shown.empty())
                    log << "  newly shown:" << shown;
            }
            log << "\n";
            if (ms > worst) {
                worst = ms, line = c.line;
                // The slowest touch's own floor: what it newly shows, loaded.
                const auto placed = picturesOf(runner::visibleObjects(s.engine()), scale);
                std::set<std::string> fresh;
                for (auto& p : placed)
                    if (!before.count(p.file))
                        fresh.insert(p.file);
                ownFloor = touchFloorMs(frame.sdl(), placed, fresh, frame.variant());
                freshCount = fresh.size();
            }
        };
        hooks.onFailure = [&](const runner::Command& c, const std::string& why) {
            if (offTrack.empty())
                offTrack = walk.path + ":" + std::to_string(c.line) + ": " + why;
        };
        for (auto& c : walk.commands) {
            play(s, c, hooks);
            if (!entered && s.scene() == room) {
                entered = true;
                floor = coldPictureFloorMs(frame.sdl(),
                                           picturesOf(runner::visibleObjects(s.engine()), scale),
                                           frame.variant());
            }
        }
        worsts.push_back(worst);
        floors.push_back(floor);
        ownFloors.push_back(ownFloor);
        worstLine = line;
        worstFresh = freshCount;
        st.SetIterationTime(worst / 1000);
    }
    // The room's entry floor as the room-entry benchmark measured it, when it ran.
    if (auto it = entryFloors().find({walk.room, scale}); it != entryFloors().end())
        floors.assign(1, it->second);
    settleCounters(st, worsts, floors);
    if (cfg.touchLog)
        std::cout << log.str();
    if (!offTrack.empty())
        warn("worst touch: " + offTrack);
    Figure f;
    f.what = "worst touch " + std::to_string(walk.room) + " " + scaleName(scale);
    f.value = median(worsts);
    f.floor = median(floors);
    f.limit = 1.25;
    f.unit = "ms";
    char note[200];
    std::snprintf(note, sizeof note,
                  "floor: the room's entry floor; pause %.0f ms; slowest: line %d, %zu pictures "
                  "newly shown, its own floor %.2f ms (%.2fx)",
                  cfg.thinkMs, worstLine, worstFresh, median(ownFloors),
                  f.value / std::max(1e-9, median(ownFloors)));
    f.note = note;
    record("touch/" + std::to_string(walk.room) + "/" + std::to_string(scale), f);
}

// ---- frame cost ----

void frameCost(benchmark::State& st, const Config& cfg, const ScreenPlan& plan, int scale) {
    Frame frame(scale);
    GameSession s(cfg.memDir + "/frame");
    for (auto& c : plan.before)
        play(s, c, {});
    frame.draw(s.engine());
    frame.draw(s.engine());
    const auto objects = runner::visibleObjects(s.engine());
    DirectFrame direct(frame.sdl(), objects, scale, frame.variant());
    direct.draw();
    std::vector<double> figures, floors;
    for (auto _ : st) {
        const double t0 = nowMs();
        frame.draw(s.engine());
        const double t1 = nowMs();
        direct.draw();
        const double t2 = nowMs();
        figures.push_back(t1 - t0);
        floors.push_back(t2 - t1);
        st.SetIterationTime((t1 - t0) / 1000);
    }
    settleCounters(st, figures, floors);
    Figure f;
    f.what = "frame cost " + std::to_string(plan.room) + " " + scaleName(scale);
    f.value = median(figures);
    f.floor = median(floors);
    f.limit = 1.2;
    f.unit = "ms";
    f.note = std::to_string(objects.size()) + " objects, after walkthrough line " +
             std::to_string(plan.line);
    record("frame/" + std::to_string(plan.room) + "/" + std::to_string(scale), f);
}

// ---- start-up ----

const std::map<std::string, std::string> kNoDisplay{{"SDL_VIDEODRIVER", "dummy"},
                                                    {"SDL_AUDIODRIVER", "dummy"}};

// The menu's first frame, as a list of its pictures for the floor's child.
std::string menuPictureList(const Config& cfg, int scale) {
    GameSession s(cfg.memDir + "/menu");
    const int variant = scale >= 4 ? 4 : scale >= 2 ? 2 : 1;
    const std::string path = cfg.workDir + "/menu-pictures-" + std::to_string(scale) + ".txt";
    std::ofstream out(path);
    for (auto& p : picturesOf(runner::visibleObjects(s.engine()), scale))
        out << p.dst.x << " " << p.dst.y << " " << p.dst.w << " " << p.dst.h << " "
            << variantPath(p.file, variant) << "\n";
    return path;
}

void startUp(benchmark::State& st, const Config& cfg, int scale) {
    ChildArgs game;
    game.mode = "startup-game";
    game.scale = scale;
    game.assetRoot = eng::assetRoot();
    game.dataDir = cfg.memDir + "/startup";
    ChildArgs floor = game;
    floor.mode = "startup-floor";
    floor.pictures = menuPictureList(cfg, scale);
    std::vector<double> figures, floors;
    std::map<std::string, std::vector<double>> gamePhases, floorPhases;
    for (auto _ : st) {
        // A second start: the settings exist and ask for no rating prompt.
        fs::create_directories(game.dataDir);
        std::ofstream(game.dataDir + "/settings.json")
            << R"({"soundOn":true,"lastLevelOpened":51,"latesthighlight":"x",)"
            << R"("ratedUsOnAppStore":"No","ratedUsCount":1})";
        ChildRun g = spawnSelf(childArgv(game), kNoDisplay, true);
        ChildRun f = spawnSelf(childArgv(floor), kNoDisplay, true);
        if (g.markerMs < 0 || f.markerMs < 0) {
            st.SkipWithError("a start-up child showed no frame");
            break;
        }
        figures.push_back(g.markerMs);
        floors.push_back(f.markerMs);
        for (auto& [name, ms] : g.phases())
            gamePhases[name].push_back(ms);
        for (auto& [name, ms] : f.phases())
            floorPhases[name].push_back(ms);
        st.SetIterationTime(g.markerMs / 1000);
    }
    auto at = [](std::map<std::string, std::vector<double>>& m, const char* name) {
        return median(m[name]);
    };
    settleCounters(st, figures, floors);
    Figure f;
    f.what = "start-up " + scaleName(scale);
    f.value = median(figures);
    f.floor = median(floors);
    f.limit = 1.5;
    f.unit = "ms";
    char note[240];
    std::snprintf(note, sizeof note,
                  "dummy video/audio drivers; ms after spawn: main %.1f/%.1f, SDL up %.1f/%.1f, "
                  "menu built %.1f, frame %.1f/%.1f (game/floor)",
                  at(gamePhases, "main"), at(floorPhases, "main"), at(gamePhases, "sdl"),
                  at(floorPhases, "sdl"), at(gamePhases, "menu"), at(gamePhases, "frame"),
                  at(floorPhases, "frame"));
    f.note = note;
    record("startup/" + std::to_string(scale), f);
}

// ---- memory and the headless walk ----

void memory(benchmark::State& st, const Config& cfg, const RoomPlans& plans, int scale) {
    ChildArgs a;
    a.mode = "memory-walk";
    a.scale = scale;
    a.assetRoot = eng::assetRoot();
    a.dataDir = cfg.memDir + "/memory";
    a.scriptsDir = cfg.scriptsDir;
    a.rooms = plans.rooms;
    a.thinkMs = cfg.thinkMs;
    nlohmann::json j;
    for (auto _ : st) {
        const double t0 = nowMs();
        ChildRun r = spawnSelf(childArgv(a), {}, false);
        st.SetIterationTime((nowMs() - t0) / 1000);
        j = nlohmann::json::parse(r.out, nullptr, false);
        if (r.exitCode != 0 || j.is_discarded()) {
            st.SkipWithError("the memory walk did not finish");
            return;
        }
    }
    const double mb = j["maxrssKb"].get<double>() / 1024;
    st.counters["peak_MB"] = mb;
    st.counters["cache_MB"] = j["cacheBytesMax"].get<double>() / (1 << 20);
    if (j["failures"].get<int>() > 0)
        warn("memory walk " + scaleName(scale) + ": " + std::to_string(j["failures"].get<int>()) +
             " expectations did not hold");
    Figure f;
    f.what = "peak memory, walk of " + std::to_string(j["rooms"].get<int>()) + " rooms " +
             scaleName(scale);
    f.value = mb;
    f.limit = scale >= 4 ? 256 : scale >= 2 ? 96 : 64;
    f.strict = true;
    f.unit = "MB";
    char note[160];
    std::snprintf(note, sizeof note, "textures held at most %.1f MB (%d), scene objects at most %d",
                  j["cacheBytesMax"].get<double>() / (1 << 20), j["liveTexturesMax"].get<int>(),
                  j["liveNodesMax"].get<int>());
    f.note = note;
    record("memory/" + std::to_string(scale), f);
}

// A scratch folder on a memory file system beside `workDir`, else `workDir` itself.
std::string memoryFolder(const std::string& workDir) {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) {
        const std::string d = "/dev/shm/" + fs::path(workDir).filename().string();
        fs::create_directories(d, ec);
        if (!ec)
            return d;
    }
    return workDir;
}

double walkOnce(const std::string& dataDir, const std::vector<runner::Command>& commands,
                std::vector<std::string>& failures) {
    GameSession s(dataDir); // the process's start, not measured
    PlayHooks hooks;
    failures.clear();
    hooks.onFailure = [&](const runner::Command& c, const std::string& why) {
        // A continuous walk carries the settings from room to room: what a walk expects of
        // the settings of a fresh start need not hold.
        if (!isRebaseline(c) && c.name != "expect saved" && c.name != "expect setting")
            failures.push_back("line " + std::to_string(c.line) + " " + runner::printCommand(c) +
                               ": " + why);
    };
    const double t0 = nowMs();
    for (auto& c : commands)
        play(s, c, hooks);
    return nowMs() - t0;
}

void headlessWalk(benchmark::State& st, const Config& cfg, const RoomPlans& plans) {
    std::vector<RoomWalk> walks;
    for (auto& [room, w] : plans.walks)
        walks.push_back(w);
    const auto commands = combinedWalk(walks);
    const long events = eventCount(commands);
    const std::string inMemory = cfg.memDir + "/walk", onDisk = cfg.workDir + "/walk";
    std::vector<double> times, diskTimes;
    std::vector<std::string> failures;
    for (auto _ : st) {
        const double ms = walkOnce(inMemory, commands, failures);
        diskTimes.push_back(walkOnce(onDisk, commands, failures));
        times.push_back(ms);
        st.SetIterationTime(ms / 1000);
    }
    const double ms = median(times);
    st.counters["events"] = double(events);
    st.counters["events_per_s"] = ms > 0 ? events / (ms / 1000) : 0;
    st.counters["on_disk_ms"] = median(diskTimes);
    for (auto& f : failures)
        warn("headless walk, an expectation that does not hold after the rooms before: " + f);
    Figure f;
    f.what = "headless walk of " + std::to_string(walks.size()) + " rooms";
    f.value = ms;
    f.limit = 50;
    f.strict = true;
    f.unit = "ms";
    char note[160];
    std::snprintf(note, sizeof note, "%ld events, %.0f events/s; settings in %s (on disk: %.1f ms)",
                  events, ms > 0 ? events / (ms / 1000) : 0.0, cfg.memDir.c_str(),
                  median(diskTimes));
    f.note = note;
    record("walk", f);
}

// ---- the durable save ----

// The settings store's save on disk against the bare durable write of the same bytes.
void durableSave(benchmark::State& st, const Config& cfg) {
    const std::string folder = cfg.workDir + "/save";
    fs::create_directories(folder);
    eng::FileJsonStore store(folder);
    const nlohmann::json table = game::firstRunSettings();
    store.save(game::kSettingsFile, table);
    std::vector<double> figures, floors;
    for (auto _ : st) {
        const double t0 = nowMs();
        store.save(game::kSettingsFile, table);
        const double ms = nowMs() - t0;
        floors.push_back(durableSaveFloorMs(folder));
        figures.push_back(ms);
        st.SetIterationTime(ms / 1000);
    }
    settleCounters(st, figures, floors);
    Figure f;
    f.what = "settings save on disk";
    f.value = median(figures);
    f.floor = median(floors);
    f.limit = 1.25;
    f.unit = "ms";
    f.context = true;
    f.note = "what the advance's save costs on this disk (the walks save in memory)";
    record("save", f);
}

// ---- the program ----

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
           "                 [--think-ms=MS]\n"
           "                 [Google Benchmark options, e.g. --benchmark_filter=entry]\n"
           "--quick: the first two rooms with a walkthrough, scale 1 (2 for memory), few runs.\n"
           "--touch-log: every input's time in the last walk of each room.\n"
           "--think-ms: the pause before each input of a walk, spent making the pictures not\n"
           "  shown yet (default 300; 0: inputs back to back).\n";
}

} // namespace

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
        } else {
            if (a.rfind("--benchmark_min_time", 0) == 0)
                minTimeGiven = true;
            rest.push_back(argv[i]);
        }
    }
    if (!child.mode.empty())
        return runChildMode(child);
    (void)rootGiven;

    std::string minTime = "--benchmark_min_time=0.2";
    if (!minTimeGiven)
        rest.push_back(minTime.data());
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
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
        cfg.scales = {1};
        cfg.startupRuns = 2;
        cfg.walkRuns = 1;
    }
    std::vector<int> variants;
    for (int s : {1, 2, 4}) {
        bool wanted = std::find(cfg.scales.begin(), cfg.scales.end(), s) != cfg.scales.end();
        if (wanted || (s == 2) || (s == 4 && !cfg.quick)) // the memory walk's scales
            variants.push_back(s);
    }
    eng::setAssetRoot(pictureRoot(cfg.assetRoot, cfg.standIns, variants, std::cout));

    RoomPlans plans = makePlans(rooms, cfg.scriptsDir, cfg.memDir + "/plans");
    if (cfg.quick) {
        std::vector<int> two;
        for (auto& [room, w] : plans.walks)
            if (two.size() < 2)
                two.push_back(room);
        plans.rooms = two;
    }
    for (auto& p : plans.problems)
        warn("walkthrough does not hold headless: " + p);
    for (int room : plans.rooms)
        if (!plans.walks.count(room))
            warn(roomName(room) + " has no walkthrough: only its entry is measured");

    using benchmark::RegisterBenchmark;
    for (int scale : cfg.scales) {
        for (int room : plans.rooms) {
            const std::string tag = "level" + std::to_string(room) + "/" + scaleName(scale);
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
    for (int scale : cfg.quick ? std::vector<int>{2} : std::vector<int>{2, 4})
        RegisterBenchmark(("memory/" + scaleName(scale)).c_str(), memory, std::cref(cfg),
                          std::cref(plans), scale)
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
    std::error_code ec;
    fs::remove_all(cfg.workDir, ec);
    fs::remove_all(cfg.memDir, ec);
    return 0;
}
