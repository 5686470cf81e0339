/*
 * Supplies room 58's views, its two letter items and the grid in which touches are looked up and
 * letters are placed.
 */
#include "rooms/levels/level58art.h"

namespace game::level58art {

using namespace room;

NamedViews getMainRoom() {
    return views(58, {{"a", "room_58_a.jpg"}, {"b", "room_58_b.jpg"}});
}

NamedViews getDoorOpen() {
    return views(58, {{"c", "room_58_c.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"charA", "A.png", 1}, {"charE", "E.png", 2}};
}

// Order matters: cell n is element n - 1, and the room expects A in cell 4 and E in cell 5, the
// first two of the middle row. The list is static, so the returned reference stays valid after the
// call.
const std::vector<Cell>& getGrid() {
    // Narrow gaps lie between the cells; a touch there is in no cell.
    static const std::vector<Cell> grid = {
        {{0, 23, 70, 102}, {10, 85}},    {{25, 48, 70, 102}, {34, 85}},
        {{50, 73, 70, 102}, {62, 85}},   {{0, 23, 105, 132}, {10, 124}},
        {{25, 48, 105, 132}, {34, 124}}, {{50, 73, 105, 132}, {62, 124}},
        {{0, 23, 135, 160}, {10, 155}},  {{25, 48, 135, 160}, {34, 155}},
        {{50, 73, 135, 160}, {62, 155}},
    };
    return grid;
}

} // namespace game::level58art
