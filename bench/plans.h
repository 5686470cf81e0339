#pragma once
// What each measurement of a room replays: how the room is entered, and its busiest screen.

#include "bench/walks.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct EntryPlan {
    int room = 0;
    // The commands that lead to the moment just before the entry, and the entering command
    // (a touch on the previous room's door, or a goto from the level select).
    std::vector<runner::Command> before;
    runner::Command enter;
    std::string how; // "advance from 51", "goto from levels"
    // From the level select: the progress of a player who reached the room, so that it is
    // the highest unlocked (the room the level select expects); 0: the settings as made.
    int reached = 0;
};

struct ScreenPlan {
    int room = 0;
    std::vector<runner::Command> before; // the walk up to the busiest screen
    std::size_t objects = 0;             // visible objects on it
    int line = 0;                        // the walk's line after which it is shown
};

struct RoomPlans {
    std::vector<int> rooms;        // rooms measured
    std::map<int, RoomWalk> walks; // those with a walkthrough
    std::map<int, EntryPlan> entries;
    std::map<int, ScreenPlan> screens;
    std::vector<std::string> problems; // walks that do not hold headless
};

// Plays every walk headless once (fresh game each) to find the advance into the next room,
// the busiest screen, and any expectation that does not hold.
RoomPlans makePlans(const std::vector<int>& rooms, const std::string& scriptsDir,
                    const std::string& dataDir);

std::string sceneOf(int room);

} // namespace bench
