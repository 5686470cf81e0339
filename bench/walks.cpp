#include "bench/walks.h"

#include "rooms/framework/room_registry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {

std::vector<int> existingRooms() {
    std::vector<int> rooms;
    for (auto& [room, factory] : game::roomRegistry())
        rooms.push_back(room);
    return rooms;
}

std::optional<RoomWalk> loadWalkthrough(const std::string& scriptsDir, int room) {
    const std::string path = scriptsDir + "/room" + std::to_string(room) + "/walkthrough.play";
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as a room without a walk, not as an error.
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    RoomWalk w;
    w.room = room;
    w.path = path;
    w.commands = runner::parseScript(ss.str());
    return w;
}

static const std::vector<runner::Command>& rebaseline() {
    static const std::vector<runner::Command> c =
        runner::parseScript("expect sounds 0\nexpect opened none\n");
    return c;
}

bool isRebaseline(const runner::Command& c) {
    return c.line == 0;
}

std::vector<runner::Command> combinedWalk(const std::vector<RoomWalk>& walks) {
    std::vector<runner::Command> all;
    for (auto& w : walks) {
        // Copied by value, as the shared list is const and the line number changes.
        for (runner::Command c : rebaseline()) {
            c.line = 0; // marks the command as ours
            all.push_back(c);
        }
        all.insert(all.end(), w.commands.begin(), w.commands.end());
    }
    return all;
}

long eventCount(const std::vector<runner::Command>& commands) {
    long n = 0;
    // Two plain commands and a `repeat` of 5 make 7. In a combined walk the two added commands per
    // room count as well.
    for (auto& c : commands)
        n += c.name == "repeat" ? c.count : 1;
    return n;
}

} // namespace bench
