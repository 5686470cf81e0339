#pragma once
// The rooms that exist and their walkthrough play scripts: the walks every measurement drives.

#include "runner/script.h"

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct RoomWalk {
    int room = 0;
    std::string path;
    std::vector<runner::Command> commands;
};

// Every room registered in the game, in order.
std::vector<int> existingRooms();

// tests/scripts/roomNN/walkthrough.play under `scriptsDir`; nullopt when there is none.
// Throws runner::ParseError for a malformed script.
std::optional<RoomWalk> loadWalkthrough(const std::string& scriptsDir, int room);

// The walks of all `rooms` that have one, one after another, as one play script: each
// room's walk is preceded by `expect sounds 0` and `expect opened none`, which re-baseline
// the runner's counters so that every walk's own expectations still hold (their results are
// not part of the walk).
std::vector<runner::Command> combinedWalk(const std::vector<RoomWalk>& walks);
bool isRebaseline(const runner::Command& c);

// Commands of a script, `repeat` counted N times.
long eventCount(const std::vector<runner::Command>& commands);

} // namespace bench
