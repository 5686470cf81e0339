/*
 * Supplies room 95's two views, an empty briefcase, and a panel of five letter tiles with its
 * check button and solution.
 */
#include "rooms/levels/level95art.h"

#include "game/globals.h"

namespace game::level95art {

using namespace room;

NamedViews getMainRoom() {
    return views(95, {{"a", "room_95_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(95, {{"b", "room_95_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    for (double x : {80, 120, 160, 200, 240})
        p.addTile(symbolTile(x, 220, letterList()));
    // The caption lies above the tiles and takes no taps.
    p.group->insert(eng::newText("SOFA", 160, 165, 33));
    p.check = checkButton(160, 270);
    // Pairs of tile number and place in letterList(), counted from 1. The word is TIGER: T, the
    // 20th letter, is entry 21, so places run one ahead of the alphabet.
    p.puzzle.solution = {{1, 21}, {2, 10}, {3, 8}, {4, 6}, {5, 19}};
    p.puzzle.flag = puzzleFlagName(95);
    return p;
}

} // namespace game::level95art
