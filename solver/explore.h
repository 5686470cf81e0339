#pragma once
// Explores one room through the game itself, headless: from the room's entry, every action in
// every state reached, breadth first, states keyed by what the game holds. Finds the shortest
// winning path, the rows never fired, and every state from which the way out is lost.

#include "engine/headless/headless_services.h"
#include "runner/script_runner.h"
#include "solver/actions.h"

#include <cstddef>
#include <string>
#include <vector>

namespace solver {

// One step of a path, with what the guide tells of it.
struct Step {
    Action action;
    std::vector<int> rows;        // the rows it fired
    std::string view;             // the file of the topmost view shown when it was taken
    std::string selected;         // the item selected when it was taken ("" for none)
    std::vector<std::string> got; // the items it brought into the bar
    std::string says;             // what it does, in a player's words, from the room's data
};

struct RoomResult {
    int room = 0;
    std::vector<std::string> entry; // enters the room from a fresh start and lets it settle
    std::size_t states = 0;
    std::size_t actionsTried = 0;
    bool won = false;
    bool complete = true;                     // false: stopped at the state limit
    std::vector<Step> shortest;               // the shortest winning path
    std::vector<int> deadRows;                // rows never fired on any path
    std::vector<std::vector<Step>> softLocks; // paths into states with no way out
    std::string keptDeadEnds; // the room's own reason for such states, if its rules keep them
    std::vector<std::string> faults; // the game behaved differently on a replay
};

struct ExploreOptions {
    std::size_t stateLimit = 200000;
};

// The game as the solver plays it: a headless engine with the game started, and a runner of
// play-script commands on it.
struct Session {
    eng::Engine& engine;
    eng::HeadlessAudio& audio;
    runner::ScriptRunner& runner;
};

// Plays room `room` (its scene registered) in the session's game.
RoomResult explore(Session& s, int room, const ExploreOptions& o = {});

// A path as a play script: the room's entry, each step, then `last`.
std::string pathScript(const RoomResult& r, const std::vector<Step>& path,
                       const std::string& comment, const std::string& last);

} // namespace solver
