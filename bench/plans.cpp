/*
 * Plays each room's walkthrough once in a fresh headless game and turns what it saw into plans for
 * the benchmarks to replay. Every room first gets a jump from the level select as its entry; a
 * walk that crosses from its room into the next then replaces that next room's entry with the
 * crossing itself. The same pass finds the busiest screen and the expectations that fail.
 */
#include "bench/plans.h"

#include "bench/session.h"
#include "runner/state.h"

namespace bench {

std::string sceneOf(int room) {
    return "level" + std::to_string(room);
}

RoomPlans makePlans(const std::vector<int>& rooms, const std::string& scriptsDir,
                    const std::string& dataDir) {
    RoomPlans p;
    p.rooms = rooms;
    for (int room : rooms) {
        try {
            if (auto w = loadWalkthrough(scriptsDir, room))
                p.walks[room] = std::move(*w);
        } catch (const runner::ParseError& e) {
            // A script that does not parse costs only its own room's walk; the room still gets its
            // entry from the level select.
            p.problems.push_back("room " + std::to_string(room) + " walkthrough: " + e.what());
        }
    }
    const auto fromLevels = runner::parseScript("goto levels\n");
    for (int room : rooms) {
        EntryPlan e;
        e.room = room;
        e.before = fromLevels;
        e.enter = runner::parseScript("goto " + sceneOf(room) + "\n").front();
        e.how = "goto from levels";
        e.reached = room;
        p.entries[room] = e;
    }

    for (auto& [room, walk] : p.walks) {
        GameSession s(dataDir);
        PlayHooks hooks;
        std::string failure;
        hooks.onFailure = [&](const runner::Command& c, const std::string& f) {
            // Only the walk's first failure is kept. The loop plays on after it, so the busiest
            // screen and the advance can still be found.
            if (failure.empty())
                failure = walk.path + ":" + std::to_string(c.line) + ": " +
                          runner::printCommand(c) + ": " + f;
        };
        ScreenPlan screen;
        screen.room = room;
        bool advanced = false;
        for (std::size_t i = 0; i < walk.commands.size(); ++i) {
            const runner::Command& c = walk.commands[i];
            const std::string before = s.scene();
            play(s, c, hooks);
            const std::string now = s.scene();
            if (now == sceneOf(room)) {
                const std::size_t n = runner::visibleObjects(s.engine()).size();
                // Strictly greater, so the first of equal screens wins: counts of 12, 15, 15 keep
                // the second command. `before` includes command i itself, hence the + 1.
                if (n > screen.objects) {
                    screen.objects = n;
                    screen.line = c.line;
                    screen.before.assign(walk.commands.begin(),
                                         walk.commands.begin() + static_cast<long>(i) + 1);
                }
            }
            if (!advanced && before == sceneOf(room) && now == sceneOf(room + 1)) {
                advanced = true;
                auto next = p.entries.find(room + 1);
                if (next != p.entries.end()) {
                    // Here command i is left out, as it is the entering command and is kept apart
                    // in `enter`.
                    next->second.before.assign(walk.commands.begin(),
                                               walk.commands.begin() + static_cast<long>(i));
                    next->second.enter = c;
                    next->second.how = "advance from " + std::to_string(room);
                }
            }
        }
        if (!failure.empty())
            p.problems.push_back(failure);
        if (screen.objects)
            p.screens[room] = screen;
    }
    return p;
}

} // namespace bench
