// The input storm: drives the game headless from every scene with seeded random input and
// checks after every event that nothing is left over from scenes that are gone, that one scene
// is shown and that settings.json stays whole and sound. A failing run is shortened and
// written out as a play script (with its starting settings.json) that replays it.
//
//   input_storm [--runs N | --default-runs N | --seconds S] [--seed N] [--events N]
//               [--scene NAME]... [--walkthroughs DIR] [--out DIR]
//               [--replay FILE [--settings FILE]]
//
// A storm is a number of runs of N events each, so it explores as much on a slow or sanitized
// build as on a fast one; --seconds (or FR_STORM_SECONDS) makes a longer storm by time instead.
// FR_STORM_RUNS overrides --default-runs, FR_STORM_SEED gives the first seed. With
// --walkthroughs, every tests/scripts/roomNN/walkthrough.play under DIR is first replayed with
// the same checks: each must hold and lead from room NN into room NN+1 (room 100: the menu).

#include "bench/walks.h"
#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "game/timer_transition_cancellation.h"
#include "rooms/framework/room_registry.h"
#include "runner/headless_game.h"
#include "runner/script.h"
#include "runner/script_runner.h"
#include "shell/startup.h"
#include "tests/reliability/storm/storm_checks.h"
#include "tests/reliability/storm/storm_events.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro of its own. Clang is asked through __has_feature, in
// a nested #if, because a preprocessor that lacks it could not parse the call.
#define FR_STORM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FR_STORM_SANITIZED 1
#endif
#endif
#ifdef FR_STORM_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

// parseOptions fills this from the environment first and the command line second. A `runs` above 0
// makes the main loop ignore `seconds`.
struct Options {
    double seconds = 45;
    std::uint64_t seed = 1;
    int events = 300;
    int runs = 0; // 0: as many as the time allows
    std::vector<std::string> scenes;
    std::optional<std::string> walkthroughs;
    std::string out = ".";
    std::optional<std::string> replay, replaySettings;
};

// Settings and commands are what play() needs to repeat a run. The seed and scene only label the
// script header once the opening goto has been built.
struct Run {
    std::uint64_t seed = 0;
    std::string scene;
    std::optional<nlohmann::json> settings; // settings.json at start; none: a first run
    std::vector<runner::Command> commands;  // goto first, then the events
};

struct Outcome {
    std::string failure;      // "" when clean
    // Counted from 0. A failure at start-up also reports 0, although no command has been played by
    // then.
    std::size_t failedAt = 0; // index into the commands
    std::set<std::string> visited;
    std::vector<std::string> arrivedAt; // the scenes arrived in, in order
    std::size_t events = 0;
    std::size_t arrivals = 0, roomArrivals = 0, alerts = 0; // scene changes, rooms among them
};

// ---- writing a failing run out, also from a crash ----

std::string g_crashPath;   // where a crash writes the run so far
// play() adds a command here before it runs it, so after a crash the last line is the command that
// was under way.
std::string g_crashScript; // the run so far, as a play script

// An empty g_crashPath turns this off, which is the case during --replay, during the walkthroughs
// and after the last run. The script text is already built when this is called, so only file
// writes remain to be done.
void writeCrashScript() {
    if (g_crashPath.empty())
        return;
    int fd = ::open(g_crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const char* p = g_crashScript.data();
    std::size_t left = g_crashScript.size();
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped and gives
    // up on an error.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    // The `- 1` below leaves out the terminating zero of the array.
    const char msg[] = "input_storm: crashed; the run so far is in ";
    [[maybe_unused]] auto r1 = ::write(2, msg, sizeof msg - 1);
    [[maybe_unused]] auto r2 = ::write(2, g_crashPath.data(), g_crashPath.size());
    [[maybe_unused]] auto r3 = ::write(2, "\n", 1);
}

// After writing, the default action is put back and the signal raised again, so the process still
// dies of the same signal and its parent sees that.
void onFatalSignal(int sig) {
    writeCrashScript();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void installCrashWriters() {
#ifdef FR_STORM_SANITIZED
    // The sanitizer can end the process after a report without one of the signals below, so it
    // gets the writer as its own callback.
    __sanitizer_set_death_callback(writeCrashScript);
#endif
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::signal(sig, onFatalSignal);
}

std::string scriptHeader(const Run& r, const std::string& why) {
    std::ostringstream o;
    o << "# input storm, seed " << r.seed << ", from scene " << r.scene << "\n";
    if (!why.empty())
        o << "# " << why << "\n";
    if (r.settings)
        o << "# starts with the settings.json beside this script: " << r.settings->dump() << "\n";
    return o.str();
}

// Writes the first `upTo` commands, which must not exceed the run's length. Seed 7 gives
// storm-seed7.play and, if the run began with settings, storm-seed7.settings.json beside it. Files
// of the same name are overwritten.
std::string writeRun(const Options& o, const Run& r, const std::string& why, std::size_t upTo) {
    fs::create_directories(o.out);
    std::string base = (fs::path(o.out) / ("storm-seed" + std::to_string(r.seed))).string();
    std::vector<runner::Command> cmds(r.commands.begin(),
                                      r.commands.begin() + static_cast<std::ptrdiff_t>(upTo));
    std::ofstream(base + ".play") << scriptHeader(r, why) << runner::printScript(cmds);
    if (r.settings)
        std::ofstream(base + ".settings.json") << r.settings->dump() << "\n";
    return base + ".play";
}

// ---- one run ----

class NullBuffer : public std::streambuf {
    // No buffer is set, so characters end up here one by one. Returning c reports each as written
    // and keeps the stream good, while nothing is stored.
    int overflow(int c) override { return c; }
};

// The folder is emptied first so that no save from the previous play carries over. Without
// settings it stays empty, which is how a first run begins.
void prepareDataDir(const std::string& dir, const std::optional<nlohmann::json>& settings) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (settings)
        std::ofstream(fs::path(dir) / game::kSettingsFile) << settings->dump();
}

// Plays the run's commands; with a source, appends new events until `events` were played.
Outcome play(Run& run, const std::string& dataDir, storm::Checker& checker,
             storm::EventSource* source, int events) {
    Outcome out;
    prepareDataDir(dataDir, run.settings);
    // The checker remembers view ids and counts that belong to the engine of the previous play.
    checker.reset();
    eng::HeadlessAudio* audio = nullptr;
    auto engine = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
    eng::HeadlessAudio& audioRef = *audio;
    NullBuffer nullBuf;
    std::ostream nullOut(&nullBuf);
    runner::ScriptRunner runner(*engine, audioRef, nullOut);
    // Set before start-up, so a crash there still leaves a script with a header.
    g_crashScript = scriptHeader(run, "crashed at the last command");
    auto fail = [&](std::size_t i, std::string why) {
        out.failure = std::move(why);
        out.failedAt = i;
    };
    // An exception becomes a failure of kind "exception", so the storm can report it, shorten the
    // run and go on.
    try {
        game::registerScenes(engine->scenes());
        game::startUp();
        if (std::string f = checker.check(*engine); !f.empty())
            fail(0, "at start-up: " + f);
    } catch (const std::exception& ex) {
        fail(0, std::string("exception: at start-up: ") + ex.what());
    }
    // Taken after start-up, so the scene shown first is not counted as an arrival. Ids are
    // compared rather than names, so entering the same room again does count.
    std::uint64_t shownView =
        engine->scenes().current() ? engine->scenes().current()->view().id : 0;
    std::size_t alertsUp = 0;
    for (std::size_t i = 0; out.failure.empty(); ++i) {
        // Commands already in the run come first, then the source is asked. With 300 events and a
        // run holding just its goto, the run ends with 301 commands. Without a source, play stops
        // at the end of the list.
        if (i >= run.commands.size()) {
            if (!source || static_cast<int>(out.events) >= events)
                break;
            // Stored in the caller's run, so a failure can later be replayed without the source,
            // whose choices may depend on the engine's state.
            run.commands.push_back(source->next(*engine));
        }
        // Bound after the push_back above, which may move the whole vector.
        runner::Command& c = run.commands[i];
        c.line = static_cast<int>(i) + 1;
        g_crashScript += runner::printCommand(c) + "\n";
        try {
            if (std::string f = runner.step(c); !f.empty())
                fail(i, "script: " + runner::printCommand(c) + ": " + f);
        } catch (const std::exception& ex) {
            fail(i, std::string("exception: ") + ex.what());
        }
        // Skipped when the step has failed, so the first failure is the one kept.
        if (out.failure.empty())
            if (std::string f = checker.check(*engine); !f.empty())
                fail(i, f);
        // The goto that opens a run only sets the starting scene and is no event; a later goto is
        // one.
        if (c.name != "goto" || i > 0)
            ++out.events;
        if (!engine->scenes().current())
            break; // reported by the checks
        out.visited.insert(engine->scenes().currentName());
        if (std::uint64_t view = engine->scenes().current()->view().id; view != shownView) {
            shownView = view;
            out.arrivedAt.push_back(engine->scenes().currentName());
            ++out.arrivals;
            out.roomArrivals += game::roomOfScene(engine->scenes().currentName()) != 0;
        }
        // Counts a command after which more alerts are up than before it, so two alerts opened by
        // one command add one.
        if (engine->alerts().size() > alertsUp)
            ++out.alerts;
        alertsUp = engine->alerts().size();
    }
    // `runner` and `audioRef` were made from this engine, so they must not be used from here on.
    // The global pointer is cleared after it so that it does not outlast the engine.
    engine.reset();
    eng::setEngine(nullptr);
    return out;
}

// "stash: timer x outlived" gives "stash". Without a colon, find() returns npos and the whole text
// is the kind.
std::string kindOf(const std::string& failure) {
    return failure.substr(0, failure.find(':'));
}

// Drops pieces of a failing run while the same kind of failure remains.
void shorten(Run& run, const std::string& failure, const std::string& dataDir,
             storm::Checker& checker) {
    // Tries to leave out pieces of half the run, then a quarter and so on down to single commands.
    // With 41 commands the pieces are 20, 10, 5, 2 and 1 long. A piece stays out only if the rest
    // still fails in the same way, as a different failure would lead to a script for another
    // fault.
    const std::string kind = kindOf(failure);
    // Plays a copy with the same starting settings and no source, so nothing is added to the
    // commands under trial.
    auto stillFails = [&](const std::vector<runner::Command>& cmds) {
        Run trial = run;
        trial.commands = cmds;
        Outcome o = play(trial, dataDir, checker, nullptr, 0);
        return !o.failure.empty() && kindOf(o.failure) == kind;
    };
    // Each trial is a whole play on a new engine, so their number is capped. When it runs out, the
    // shortest failing run found so far stands.
    int budget = 400;
    for (std::size_t chunk = run.commands.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
        // Starts at 1 because command 0 is the goto that sets the scene. After a successful cut
        // `at` stays put, since the following commands have moved into its place.
        for (std::size_t at = 1; at < run.commands.size() && budget > 0;) {
            std::vector<runner::Command> trial(run.commands.begin(),
                                               run.commands.begin() + std::ptrdiff_t(at));
            // The last piece may be shorter than `chunk`.
            std::size_t end = std::min(run.commands.size(), at + chunk);
            trial.insert(trial.end(), run.commands.begin() + std::ptrdiff_t(end),
                         run.commands.end());
            --budget;
            if (stillFails(trial))
                run.commands = std::move(trial);
            else
                at += chunk;
        }
    }
}

// ---- options ----

Options parseOptions(int argc, char** argv) {
    // The environment is read before the arguments, so --seconds and --seed win over it.
    Options o;
    if (const char* s = std::getenv("FR_STORM_SECONDS"))
        o.seconds = std::atof(s);
    if (const char* s = std::getenv("FR_STORM_SEED"))
        o.seed = std::strtoull(s, nullptr, 10);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read the value as an
        // option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "input_storm: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seconds")
            o.seconds = std::atof(value().c_str());
        else if (a == "--default-runs") { // unless the environment says otherwise
            // FR_STORM_RUNS comes first, then FR_STORM_SECONDS, which sets 0 so that time decides,
            // then the number given. With --default-runs 200, FR_STORM_RUNS=50 gives 50 runs. The
            // value is consumed in each case.
            const char* runs = std::getenv("FR_STORM_RUNS");
            int n = std::atoi(value().c_str());
            o.runs = runs ? std::atoi(runs) : std::getenv("FR_STORM_SECONDS") ? 0 : n;
        } else if (a == "--seed")
            o.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--events")
            o.events = std::atoi(value().c_str());
        else if (a == "--runs")
            o.runs = std::atoi(value().c_str());
        else if (a == "--scene")
            o.scenes.push_back(value());
        else if (a == "--walkthroughs")
            o.walkthroughs = value();
        else if (a == "--out")
            o.out = value();
        else if (a == "--replay")
            o.replay = value();
        else if (a == "--settings")
            o.replaySettings = value();
        else {
            std::cerr << "input_storm: unknown option " << a << "\n";
            // Status 2 marks wrong usage, as opposed to 1 for a storm that found failures.
            std::exit(2);
        }
    }
    return o;
}

// Every scene a run can start from: the menu, the level select and each room there is.
std::vector<std::string> discoverScenes() {
    // Used both for starting scenes and as the targets a random goto may pick.
    std::vector<std::string> s = {game::kMenuScene, game::kLevelsScene};
    for (auto& [room, factory] : game::roomRegistry())
        s.push_back(game::roomSceneName(room));
    return s;
}

// Settings a player may have: a first run, or progress, sound and rating state of some age.
std::optional<nlohmann::json> startSettings(storm::EventSource& src) {
    // Draws from the same source as the run's events, so one seed fixes both. Adding, removing or
    // reordering a draw here changes what existing seeds play.
    if (src.chance(0.4))
        return std::nullopt;
    nlohmann::json t = game::firstRunSettings();
    t["lastLevelOpened"] = 51 + src.below(50);
    t["soundOn"] = src.chance(0.7);
    const char* rated[] = {"No", "Yes", "Never"};
    t["ratedUsOnAppStore"] = rated[src.below(3)];
    t["ratedUsCount"] = src.chance(0.5) ? 195 + src.below(10) : src.below(50);
    // The checker compares the whole table on disk with the one in memory, so a key lost on one
    // side alone shows up.
    if (src.chance(0.2))
        t["keptFromAnOlderVersion"] = "kept";
    return t;
}

// The rooms and menus a walk arrived in, in order; a room re-entered at once (a restart
// through dummyscene) counts once.
std::vector<std::string> roomSequence(const Outcome& out) {
    // Other scenes are passed over before the comparison with the last one kept, so room A,
    // dummyscene, room A, room B becomes A, B.
    std::vector<std::string> seq;
    for (auto& s : out.arrivedAt)
        if ((game::roomOfScene(s) || s == game::kMenuScene) && (seq.empty() || seq.back() != s))
            seq.push_back(s);
    return seq;
}

// Replays every room's walkthrough with the storm's checks after each line; returns the
// number that fail (an expectation, a check, or a scene sequence other than NN, NN+1).
int replayWalkthroughs(const std::string& dir, const std::string& dataDir,
                       storm::Checker& checker) {
    int failures = 0, walks = 0;
    for (int room : bench::existingRooms()) {
        std::optional<bench::RoomWalk> walk;
        try {
            walk = bench::loadWalkthrough(dir, room);
        } catch (const runner::ParseError& e) {
            // A script that does not parse counts as a failure, and the remaining rooms are still
            // replayed.
            std::cerr << "input_storm: walkthrough of room " << room << ": " << e.what() << "\n";
            ++failures;
            continue;
        }
        // A room without a walkthrough is neither a walk nor a failure.
        if (!walk)
            continue;
        ++walks;
        // Has no settings, so every walk begins as a first run.
        Run run;
        run.scene = game::roomSceneName(room);
        run.commands = walk->commands;
        Outcome out = play(run, dataDir, checker, nullptr, 0);
        // For room 70 this is rooms 70 and 71, for room 100 room 100 and the menu.
        std::vector<std::string> want = {game::roomSceneName(room),
                                         room < 100 ? game::roomSceneName(room + 1)
                                                    : std::string(game::kMenuScene)};
        std::vector<std::string> seq = roomSequence(out);
        std::string failure = out.failure;
        // Compared only if the walk got through, since one stopped by a failure has an incomplete
        // sequence.
        if (failure.empty() && seq != want) {
            failure = "the walk went through";
            for (auto& s : seq)
                failure += " " + s;
            failure += ", not " + want[0] + " " + want[1];
        }
        if (failure.empty())
            continue;
        ++failures;
        std::cerr << "input_storm: FAILED walkthrough " << walk->path;
        // play() renumbers the lines of its own copy, while walk->commands still has those of the
        // script file.
        if (!out.failure.empty())
            std::cerr << ":" << walk->commands[out.failedAt].line;
        std::cerr << ": " << failure << "\n";
    }
    std::cout << "input_storm: " << walks << " walkthroughs replayed, " << failures << " failing\n";
    return failures;
}

// Returns 0 if the run holds, 1 if it fails and 2 if the script cannot be parsed.
int replay(const Options& o, const std::string& dataDir) {
    std::ifstream in(*o.replay);
    std::stringstream ss;
    ss << in.rdbuf();
    Run run;
    run.scene = "(replay)";
    try {
        run.commands = runner::parseScript(ss.str());
    } catch (const runner::ParseError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    if (o.replaySettings) {
        std::ifstream sin(*o.replaySettings);
        run.settings = nlohmann::json::parse(sin, nullptr, false);
    }
    storm::Checker checker;
    Outcome out = play(run, dataDir, checker, nullptr, 0);
    if (out.failure.empty()) {
        std::cout << "input_storm: the replay holds every invariant\n";
        return 0;
    }
    std::cout << "input_storm: line " << out.failedAt + 1 << ": " << out.failure << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o = parseOptions(argc, argv);
    // The process id keeps storms running at the same time out of each other's folder.
    const std::string dataDir =
        (fs::temp_directory_path() / ("fr-storm-" + std::to_string(::getpid()))).string();
    fs::create_directories(o.out);
    installCrashWriters();
    if (o.replay) {
        int rc = replay(o, dataDir);
        fs::remove_all(dataDir);
        return rc;
    }
    std::vector<std::string> scenes = o.scenes.empty() ? discoverScenes() : o.scenes;
    // --scene limits where runs start; a goto during a run may still lead to any scene found.
    std::vector<std::string> gotoTargets = discoverScenes();
    // Taken before the walkthroughs, so their time counts towards --seconds.
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    storm::Checker checker;
    std::set<std::string> visited, failedKinds;
    std::size_t events = 0, arrivals = 0, roomArrivals = 0, alerts = 0;
    int runs = 0, failures = 0;
    if (o.walkthroughs)
        failures += replayWalkthroughs(*o.walkthroughs, dataDir, checker);
    for (;; ++runs) {
        // By time, there is still at least one run per starting scene: 52 scenes with --seconds 1
        // make 52 runs.
        if (o.runs > 0 ? runs >= o.runs : (runs >= int(scenes.size()) && elapsed() >= o.seconds))
            break;
        Run run;
        // The starting scene goes by the run's number, not its seed. To repeat seed 9 alone,
        // --seed 9 --runs 1 also needs --scene with the name printed for it.
        run.seed = o.seed + static_cast<std::uint64_t>(runs);
        run.scene = scenes[static_cast<std::size_t>(runs) % scenes.size()];
        storm::EventSource source(run.seed, gotoTargets);
        run.settings = startSettings(source);
        run.commands.push_back(storm::makeCommand("goto", {run.scene}));
        g_crashPath =
            (fs::path(o.out) / ("storm-seed" + std::to_string(run.seed) + ".crash.play")).string();
        // Written ahead of the play because the crash writer saves only the script. If the process
        // survives the play, the file is removed again below.
        if (run.settings) {
            fs::create_directories(o.out);
            std::ofstream(fs::path(o.out) /
                          ("storm-seed" + std::to_string(run.seed) + ".crash.settings.json"))
                << run.settings->dump() << "\n";
        }
        Outcome out = play(run, dataDir, checker, &source, o.events);
        if (run.settings)
            fs::remove(fs::path(o.out) /
                       ("storm-seed" + std::to_string(run.seed) + ".crash.settings.json"));
        events += out.events;
        arrivals += out.arrivals;
        roomArrivals += out.roomArrivals;
        alerts += out.alerts;
        visited.insert(out.visited.begin(), out.visited.end());
        if (out.failure.empty())
            continue;
        ++failures;
        // The first failure of a kind from a starting scene is shortened and written out. Later
        // ones are only printed and counted, which saves up to 400 replays each.
        std::string kind = kindOf(out.failure) + " in " + run.scene;
        std::cerr << "input_storm: FAILED seed " << run.seed << " from " << run.scene << ", event "
                  << out.failedAt << ": " << out.failure << "\n";
        if (!failedKinds.insert(kind).second)
            continue; // already written out once
        run.commands.resize(out.failedAt + 1);
        shorten(run, out.failure, dataDir, checker);
        // Played once more so that the header names the failure of the shortened run, whose
        // details may differ. If it holds this time, the first message is used.
        Outcome again = play(run, dataDir, checker, nullptr, 0);
        std::string path = writeRun(o, run, again.failure.empty() ? out.failure : again.failure,
                                    run.commands.size());
        // Cutting 5 characters removes ".play", so storm-seed7.play leads to
        // storm-seed7.settings.json.
        std::cerr << "  replay: fiftyrooms --script " << path << " --data-dir DIR"
                  << (run.settings ? " (copy the .settings.json beside it into DIR first)" : "")
                  << "\n  or: input_storm --replay " << path
                  << (run.settings
                          ? " --settings " + path.substr(0, path.size() - 5) + ".settings.json"
                          : std::string())
                  << "\n";
    }
    // From here a crash belongs to no run, so the writer is switched off.
    g_crashPath.clear();
    fs::remove_all(dataDir);
    // The last seed is included: 300 runs from seed 1 print 1..300. With no runs the first seed is
    // printed twice.
    std::cout << "input_storm: " << runs << " runs (seeds " << o.seed << ".."
              << o.seed + static_cast<std::uint64_t>(runs ? runs - 1 : 0) << "), " << events
              << " events in " << static_cast<int>(elapsed()) << " s from " << scenes.size()
              << " scenes; " << visited.size() << " scenes visited:";
    for (auto& s : visited)
        std::cout << " " << s;
    std::cout << "\ninput_storm: " << arrivals << " scene changes (" << roomArrivals
              << " into rooms), " << alerts << " alerts shown\n";
    std::cout << "input_storm: " << failures << " failing runs\n";
    return failures ? 1 : 0;
}
