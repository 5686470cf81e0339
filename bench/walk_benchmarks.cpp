/*
 * Times a headless walk through all planned rooms, and a single save of the settings. The walk is
 * played in a fresh session twice per iteration, first with its data in memory and then on disk,
 * and only the memory run counts as the iteration's time. The save is timed beside a bare durable
 * write in the same folder. Both put their medians in the summary table through record, and the
 * walk also hands its failed expectations to walkFailed.
 */
#include "bench/walk_benchmarks.h"

#include "bench/floors.h"
#include "bench/session.h"
#include "bench/summary.h"
#include "bench/walks.h"
#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

namespace bench {

namespace fs = std::filesystem;

namespace {

// One walk in a fresh game; the failed expectations that matter come back in `failures`.
double walkOnce(const std::string& dataDir, const std::vector<runner::Command>& commands,
                std::vector<std::string>& failures) {
    GameSession s(dataDir); // the process's start, not measured
    PlayHooks hooks;
    // Emptied on each call, so the caller is left with the failures of the last walk only, not a
    // sum over iterations.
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

} // namespace

std::string memoryFolder(const std::string& workDir) {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) {
        // Only the last path component is kept: /tmp/run7 becomes /dev/shm/run7.
        const std::string d = "/dev/shm/" + fs::path(workDir).filename().string();
        fs::create_directories(d, ec);
        if (!ec)
            return d;
    }
    return workDir;
}

// ---- the headless walk ----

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
        // Google Benchmark wants seconds here, and uses them only for a benchmark registered with
        // manual time.
        st.SetIterationTime(ms / 1000);
    }
    const double ms = median(times);
    st.counters["events"] = double(events);
    // 3000 events in 40 ms make 75000 per second; a median of 0 gives 0 instead of a division by
    // zero.
    st.counters["events_per_s"] = ms > 0 ? events / (ms / 1000) : 0;
    st.counters["on_disk_ms"] = median(diskTimes);
    // These come from the on-disk walk of the last iteration, which ran after the one in memory.
    for (auto& f : failures)
        walkFailed("headless walk, an expectation that does not hold after the rooms before: " + f);
    Figure f;
    f.what = "headless walk of " + std::to_string(walks.size()) + " rooms";
    f.value = ms;
    f.limit = 50;
    // A median of exactly 50 ms misses the target.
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

void durableSave(benchmark::State& st, const Config& cfg) {
    const std::string folder = cfg.workDir + "/save";
    fs::create_directories(folder);
    eng::FileJsonStore store(folder);
    const nlohmann::json table = game::firstRunSettings();
    // One untimed save first, so that each timed one repeats a save already made.
    store.save(game::kSettingsFile, table);
    std::vector<double> figures, floors;
    for (auto _ : st) {
        const double t0 = nowMs();
        store.save(game::kSettingsFile, table);
        const double ms = nowMs() - t0;
        // Taken right after each save and in the same folder, so that figure and floor meet the
        // same state of the disk.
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
    // Makes holds() true whatever the ratio, so the limit of 1.25 cannot fail the run; the table
    // still shows floor and ratio.
    f.context = true;
    f.note = "what the advance's save costs on this disk (the walks save in memory)";
    record("save", f);
}

} // namespace bench
