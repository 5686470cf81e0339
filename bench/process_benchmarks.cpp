/*
 * Measures start-up time and peak memory in child processes, so that each figure belongs to a
 * fresh process and not to the benchmark itself. For start-up, a game child and a floor child run
 * in turn under dummy drivers, and the medians of their marker times are set side by side. For
 * memory, a child replays the walks and prints a JSON report; its peak is also kept per scale for
 * headlessPeakMb, which starts a walk only when none is stored yet.
 */
#include "bench/process_benchmarks.h"

#include "bench/children.h"
#include "bench/floors.h"
#include "bench/session.h"
#include "bench/summary.h"
#include "engine/assets.h"
#include "runner/state.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace bench {

namespace fs = std::filesystem;

namespace {
const std::map<std::string, std::string> kNoDisplay{{"SDL_VIDEODRIVER", "dummy"},
                                                    {"SDL_AUDIODRIVER", "dummy"}};

// The menu's first frame, as a list of its pictures for the floor's child.
std::string menuPictureList(const Config& cfg, int scale) {
    GameSession s(cfg.memDir + "/menu");
    // A scale between two variants takes the smaller one: 3 gives 2.
    const int variant = scale >= 4 ? 4 : scale >= 2 ? 2 : 1;
    const std::string path = cfg.workDir + "/menu-pictures-" + std::to_string(scale) + ".txt";
    std::ofstream out(path);
    // Each line is x, y, width, height and then the path. `out` closes on return, so the list is
    // complete before the floor's child is spawned.
    for (auto& p : picturesOf(runner::visibleObjects(s.engine()), scale))
        out << p.dst.x << " " << p.dst.y << " " << p.dst.w << " " << p.dst.h << " "
            << variantPath(p.file, variant) << "\n";
    return path;
}

} // namespace

// ---- start-up ----

void startUp(benchmark::State& st, const Config& cfg, int scale) {
    ChildArgs game;
    game.mode = "startup-game";
    game.scale = scale;
    game.assetRoot = eng::assetRoot();
    game.dataDir = cfg.memDir + "/startup";
    // Copied from the game's arguments so that both run at the same scale and with the same asset
    // root; only the mode and the picture list differ.
    ChildArgs floor = game;
    floor.mode = "startup-floor";
    floor.pictures = menuPictureList(cfg, scale);
    std::vector<double> figures, floors;
    std::map<std::string, std::vector<double>> gamePhases, floorPhases;
    for (auto _ : st) {
        // A second start: the settings exist and ask for no rating prompt.
        fs::create_directories(game.dataDir);
        // Written anew on each pass, so what one game child saves cannot change the next one's
        // start. The temporary stream closes at the end of the statement, before the spawn.
        std::ofstream(game.dataDir + "/settings.json")
            << R"({"soundOn":true,"lastLevelOpened":51,"latesthighlight":"x",)"
            << R"("ratedUsOnAppStore":"No","ratedUsCount":1})";
        ChildRun g = spawnSelf(childArgv(game), kNoDisplay, true);
        ChildRun f = spawnSelf(childArgv(floor), kNoDisplay, true);
        // A negative marker means no first frame was reported. One missing from either child ends
        // the loop before anything is stored, so the two lists stay the same length.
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
    // The maps are not const because operator[] adds an empty list for a phase no child reported.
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

// ---- memory ----

ChildArgs walkChildArgs(const std::string& mode, const Config& cfg, const RoomPlans& plans,
                        int scale) {
    ChildArgs a;
    a.mode = mode;
    a.scale = scale;
    a.assetRoot = eng::assetRoot();
    // Named after the mode, so different kinds of walk do not share a data folder.
    a.dataDir = cfg.memDir + "/" + mode;
    a.scriptsDir = cfg.scriptsDir;
    a.rooms = plans.rooms;
    return a;
}

namespace {
std::map<int, double>& headlessPeaks() {
    static std::map<int, double> peaks;
    return peaks;
}

// The headless walk's child: its report, or a discarded value when it did not finish.
nlohmann::json headlessMemoryWalk(const Config& cfg, const RoomPlans& plans, int scale) {
    ChildArgs a = walkChildArgs("memory-walk", cfg, plans, scale);
    a.thinkMs = cfg.thinkMs;
    ChildRun r = spawnSelf(childArgv(a), {}, false);
    // With exceptions off, output that is not JSON gives a discarded value, for which contains()
    // is false. A failed exit, unreadable output and a missing field therefore all end in the same
    // result.
    nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
    if (r.exitCode != 0 || !j.contains("maxrssKb"))
        return nlohmann::json::value_t::discarded;
    headlessPeaks()[scale] = j["maxrssKb"].get<double>() / 1024;
    return j;
}
} // namespace

// A failed walk stores nothing: 0 is returned and the next call tries again.
double headlessPeakMb(const Config& cfg, const RoomPlans& plans, int scale) {
    if (!headlessPeaks().count(scale) && headlessMemoryWalk(cfg, plans, scale).is_discarded())
        return 0;
    return headlessPeaks()[scale];
}

void memory(benchmark::State& st, const Config& cfg, const RoomPlans& plans, int scale) {
    nlohmann::json j;
    for (auto _ : st) {
        const double t0 = nowMs();
        j = headlessMemoryWalk(cfg, plans, scale);
        st.SetIterationTime((nowMs() - t0) / 1000);
        // Returns before record(), so an unfinished walk leaves no figure. Expectations that fail,
        // further down, are reported but the peak is still recorded.
        if (j.is_discarded()) {
            walkFailed("the memory walk " + scaleName(scale) + " did not finish");
            st.SkipWithError("the memory walk did not finish");
            return;
        }
    }
    // The report counts in kB: 98304 becomes 96 MB.
    const double mb = j["maxrssKb"].get<double>() / 1024;
    st.counters["peak_MB"] = mb;
    st.counters["cache_MB"] = j["cacheBytesMax"].get<double>() / (1 << 20);
    if (j["failures"].get<int>() > 0)
        walkFailed("memory walk " + scaleName(scale) + ": " +
                   std::to_string(j["failures"].get<int>()) + " expectations did not hold");
    Figure f;
    f.what = "peak memory, walk of " + std::to_string(j["rooms"].get<int>()) + " rooms " +
             scaleName(scale);
    f.value = mb;
    f.limit = scale >= 4 ? 160 : scale >= 2 ? 96 : 64;
    f.strict = true;
    f.unit = "MB";
    char note[160];
    std::snprintf(note, sizeof note, "textures held at most %.1f MB (%d), scene objects at most %d",
                  j["cacheBytesMax"].get<double>() / (1 << 20), j["liveTexturesMax"].get<int>(),
                  j["liveNodesMax"].get<int>());
    f.note = note;
    record("memory/" + std::to_string(scale), f);
}

} // namespace bench
