// Every registered room, built as the game builds it: each row's object, each effect's target
// and each name of its reset set is an object the room has, and the puzzle it builds is one
// the registry knows (so the level select clears its flag), and no other.

#include "game/globals.h"
#include "game/scene_names.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "tests/unit/rooms/room_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::room::EffectKind;
using game::room::Room;

class RoomTables : public testing_support::RoomTest {};

bool namesAnObject(EffectKind k) {
    return k == EffectKind::Hide || k == EffectKind::Show || k == EffectKind::ShowItem ||
           k == EffectKind::UseUp || k == EffectKind::UseUpAndDeselect;
}

TEST_F(RoomTables, EveryNameInEveryRoomsTableIsAnObjectOfTheRoom) {
    const std::vector<std::string> flags = game::allPuzzleFlags();
    ASSERT_EQ(game::roomRegistry().size(), 50u);
    for (auto& [number, factory] : game::roomRegistry()) {
        game::globals().levelInPlay = number;
        engine->scenes().gotoScene(game::roomSceneName(number));
        auto* room = dynamic_cast<Room*>(engine->scenes().current());
        ASSERT_NE(room, nullptr) << number;
        for (const auto& row : room->table()) {
            EXPECT_TRUE(room->has(row.on)) << number << " row " << row.number << ": " << row.on;
            for (const auto& e : row.effects) {
                if (namesAnObject(e.kind)) {
                    EXPECT_TRUE(room->has(e.target))
                        << number << " row " << row.number << ": " << e.target;
                }
            }
        }
        for (const auto& name : room->resetNames())
            EXPECT_TRUE(room->has(name)) << number << " reset set: " << name;
        const std::string& flag = room->puzzle().flag;
        if (!flag.empty()) {
            EXPECT_NE(std::find(flags.begin(), flags.end(), flag), flags.end())
                << number << ": " << flag << " is not registered";
        } else {
            // A room of several puzzles keeps their flags itself (90); any other has none.
            auto counted = game::roomPuzzleCounts().find(number);
            EXPECT_TRUE(counted == game::roomPuzzleCounts().end() || counted->second > 1) << number;
        }
    }
}

} // namespace
