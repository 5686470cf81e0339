/*
 * Builds what room 68 shows and checks: the five views walked through in turn, the exit view f
 * kept apart from them, the charger and the six-tile panel.
 */
#include "rooms/levels/level68art.h"

#include "game/globals.h"

namespace game::level68art {

using namespace room;

NamedViews getMainRoom() {
    return views(68, {{"a", "room_68_a.jpg"},
                      {"b", "room_68_b.jpg"},
                      {"c", "room_68_c.jpg"},
                      {"d", "room_68_d.jpg"},
                      {"e", "room_68_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(68, {{"f", "room_68_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"charger", "laptop_charger.png", 1}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    for (double x : {65, 105, 145, 185, 225, 265})
        p.addTile(symbolTile(x, 220, letterList()));
    p.check = checkButton(160, 270);
    // Each pair is a tile number, counted from 1 in the order added, and an index into
    // letterList(), where A is 2. So 19, 6, 14, 14, 22, 20 give R E M M U S, SUMMER from right to
    // left.
    p.puzzle.solution = {{1, 19}, {2, 6}, {3, 14}, {4, 14}, {5, 22}, {6, 20}};
    p.puzzle.flag = puzzleFlagName(68);
    return p;
}

} // namespace game::level68art
