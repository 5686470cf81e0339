/*
 * Builds room 75's views, its one item and a word puzzle whose first and last letters are fixed.
 * The puzzle's tiles, check button, solution and flag name leave together in one Panel.
 */
#include "rooms/levels/level75art.h"

#include "game/globals.h"

namespace game::level75art {

using namespace room;

NamedViews getMainRoom() {
    return views(75, {{"a", "room_75_a.jpg"},
                      {"b", "room_75_b.jpg"},
                      {"c", "room_75_c.jpg"},
                      {"d", "room_75_d.jpg"},
                      {"e", "room_75_e.jpg"},
                      {"f", "room_75_f.jpg"},
                      {"g", "room_75_g.jpg"},
                      {"h", "room_75_h.jpg"}});
}

NamedViews getDoorOpen() {
    return views(75, {{"i", "room_75_i.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"remote_control", "remote_control.png", 1}};
}

Panel getPuzzle() {
    constexpr double y = 205;
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    // Left to right: P, tiles 1 to 3, R.
    p.group->insert(fixedText("P", 75, y));
    // The solution is keyed by tile number, so the order of adding matters. Its values are one
    // above the place in the alphabet: O, the 15th letter, is 16.
    for (double x : {115, 155, 195})
        p.addTile(symbolTile(x, y, letterList()));
    p.group->insert(fixedText("R", 235, y));
    p.check = checkButton(160, 270);
    // P O W E R
    p.puzzle.solution = {{1, 16}, {2, 24}, {3, 6}};
    p.puzzle.flag = puzzleFlagName(75);
    return p;
}

} // namespace game::level75art
