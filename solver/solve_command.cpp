/*
 * Runs the solve command from its argument to its exit code. The argument becomes a list of rooms,
 * one headless engine explores them in turn, and each result is printed as a table row as soon as
 * it is there. Only after the engine is gone are the results judged, their problems printed and,
 * if asked for, the path files written. fine and kept decide between them what counts as a failure
 * and what is merely reported.
 */
#include "solver/solve_command.h"
#include "engine/services/json_store.h"

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "game/scene_names.h"
#include "rooms/framework/room_registry.h"
#include "runner/script_runner.h"
#include "shell/startup.h"
#include "solver/explore.h"
#include "solver/path_files.h"

#include <cstdio>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

namespace solver {

namespace {

// Settings kept in memory: the solver advances thousands of times and keeps nothing.
class MemoryStore : public eng::JsonStore {
  public:
    // Replaces any table saved under the same name and cannot report a failure, so nothing reaches
    // the disk.
    bool save(const std::string& name, const nlohmann::json& table) override {
        tables_[name] = table;
        return true;
    }
    // Gives a copy of the table, or nothing for a name not saved in this run.
    std::optional<nlohmann::json> load(const std::string& name) override {
        auto it = tables_.find(name);
        if (it == tables_.end())
            return std::nullopt;
        return it->second;
    }
    std::string pathOf(const std::string& name) const override { return name; }

  private:
    std::map<std::string, nlohmann::json> tables_;
};

// The engine's services own the audio; the caller gets a bare pointer to it, which must not be
// used once the engine is destroyed.
std::unique_ptr<eng::Engine> makeEngine(eng::HeadlessAudio*& audio) {
    eng::EngineServices services;
    auto recording = std::make_unique<eng::HeadlessAudio>();
    // Taken before the move below, which empties the unique_ptr.
    audio = recording.get();
    services.audio = std::move(recording);
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<MemoryStore>();
    auto engine = std::make_unique<eng::Engine>(std::move(services));
    eng::setEngine(engine.get());
    return engine;
}

// The rooms an argument names, or none when it names no room the game has.
std::vector<int> roomsOf(const std::string& arg) {
    std::vector<int> rooms;
    if (arg == "all") {
        // The registry may hold rooms outside the game's range; "all" passes over them, while a
        // single number needs only to be registered.
        for (auto& [room, factory] : game::roomRegistry())
            if (room >= game::kFirstRoom && room <= game::kLastRoom)
                rooms.push_back(room);
        return rooms;
    }
    // Digits alone, four at most, keep stoi from throwing: the largest value is 9999. A sign or a
    // space makes the argument invalid, but "051" is read as 51.
    if (arg.empty() || arg.size() > 4 || arg.find_first_not_of("0123456789") != std::string::npos)
        return rooms;
    int room = std::stoi(arg);
    if (game::roomRegistry().count(room))
        rooms.push_back(room);
    return rooms;
}

// Rows 3 and 7 give "3,7"; no rows give "-", so the column is not left blank.
std::string rowList(const std::vector<int>& rows) {
    if (rows.empty())
        return "-";
    std::string s;
    for (int r : rows)
        s += (s.empty() ? "" : ",") + std::to_string(r);
    return s;
}

// Dead ends that the room's own rules keep are reported, not failed.
bool kept(const RoomResult& r) {
    return !r.softLocks.empty() && !r.keptDeadEnds.empty();
}

// The widths 6, 9, 10, 10 and 12 match the heading printed by runSolve and must change with it.
// setw holds for one item only, so the count and " kept" are joined into one string first.
void printRow(std::ostream& out, const RoomResult& r) {
    out << std::left << std::setw(6) << r.room << std::setw(9) << r.states << std::setw(10)
        << r.actionsTried << std::setw(10)
        << (r.won ? std::to_string(r.shortest.size()) : std::string("none")) << std::setw(12)
        << (std::to_string(r.softLocks.size()) + (kept(r) ? " kept" : "")) << rowList(r.deadRows)
        << (r.complete ? "" : "  (stopped early)") << "\n";
}

// Every condition must hold: a won room still fails on a single fault or an early stop, even if
// its dead ends are kept.
bool fine(const RoomResult& r) {
    return r.won && (r.softLocks.empty() || kept(r)) && r.complete && r.faults.empty();
}

void printProblems(std::ostream& out, const RoomResult& r) {
    for (auto& f : r.faults)
        out << "room " << r.room << ": " << f << "\n";
    if (!r.complete)
        out << "room " << r.room << ": too many states; the search stopped early\n";
    if (!r.won)
        out << "room " << r.room << ": no way out found\n";
    std::size_t k = 0;
    // Each dead end is printed as a script that can be played; the empty last argument leaves it
    // standing in the lost state.
    for (auto& path : r.softLocks) {
        ++k;
        out << "\n"
            << pathScript(r, path,
                          "# room " + std::to_string(r.room) + ", no way out " + std::to_string(k) +
                              " of " + std::to_string(r.softLocks.size()) +
                              ": from here the door can no longer be opened\n",
                          "");
    }
}

} // namespace

// Problems in a room do not stop the others or the writing of files. A failed write returns 2,
// even where a room had already set the code to 1.
int runSolve(const SolveOptions& o, std::ostream& out, std::ostream& err) {
    const std::vector<int> rooms = roomsOf(o.rooms);
    if (rooms.empty()) {
        err << "fiftyrooms: --solve takes a room number of the game or all, not \"" << o.rooms
            << "\"\n";
        return 2;
    }
    eng::HeadlessAudio* audio = nullptr;
    std::vector<RoomResult> results;
    {
        // Engine, runner and session live in this block only; the results outlive them, and audio
        // must not be used after it.
        auto engine = makeEngine(audio);
        game::registerScenes(engine->scenes());
        if (o.extraScenes)
            o.extraScenes(engine->scenes());
        game::startUp();
        // Takes what the runner prints, so the table in out stays unbroken.
        std::ostringstream quiet;
        runner::ScriptRunner run(*engine, *audio, quiet);
        Session session{*engine, *audio, run};
        out << "room  states   actions   shortest  soft-locks  dead rows\n";
        for (int room : rooms) {
            results.push_back(explore(session, room));
            printRow(out, results.back());
            // A long run over all rooms shows each row at once.
            out.flush();
        }
    }
    int code = 0;
    for (auto& r : results) {
        if (!fine(r)) {
            code = 1;
            // This also prints dead ends the rules keep, if the room fails for another reason.
            printProblems(out, r);
        } else if (kept(r)) {
            out << "room " << r.room << ": " << r.softLocks.size()
                << " states without a way out, kept by the room's rules: " << r.keptDeadEnds
                << "\n";
        }
    }
    if (o.outDir) {
        std::string problem = writePathFiles(*o.outDir, results);
        if (!problem.empty()) {
            err << "fiftyrooms: " << problem << "\n";
            return 2;
        }
    }
    return code;
}

} // namespace solver
