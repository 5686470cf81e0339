/*
 * Builds room 88's views and its letter puzzle anew on each call; the tiles, check button,
 * solution and flag name travel together in one Panel.
 */
#include "rooms/levels/level88art.h"

#include "game/globals.h"

namespace game::level88art {

using namespace room;

NamedViews getMainRoom() {
    return views(88, {{"jungle-1copy", "jungle-1copy.jpg"}, {"jungle-2", "jungle-2.jpg"}});
}

NamedViews getDoorOpen() {
    return views(88, {{"jungle-3", "jungle-3.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Three letter tiles followed by a fixed "S".
Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    for (double x : {100, 140, 180})
        p.addTile(symbolTile(x, 200, letterList()));
    p.group->insert(fixedText("S", 220, 200));
    p.check = checkButton(160, 270);
    // C A T S
    p.puzzle.solution = {{1, 4}, {2, 2}, {3, 21}};
    p.puzzle.flag = puzzleFlagName(88);
    return p;
}

} // namespace game::level88art
