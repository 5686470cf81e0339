/*
 * Supplies room 96's views, an empty briefcase and the word panel.
 */
#include "rooms/levels/level96art.h"

#include "game/globals.h"

namespace game::level96art {

using namespace room;

MainRoom getMainRoom() {
    // The name must be that of a view in the list: the room hides its current view by name once
    // the panel is solved.
    return {views(96, {{"a", "room_96_a.jpg"}, {"b", "room_96_b.jpg"}}), "a"};
}

NamedViews getDoorOpen() {
    return views(96, {{"c", "room_96_c.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    // The gaps in this row take the fixed letters, so seven letters stand 30 apart, from 70 to
    // 250, and read PROTEIN.
    for (double x : {100, 130, 190, 220})
        p.addTile(symbolTile(x, 200, letterList()));
    // The fixed letters of the word, in the default text colour; they take no taps.
    p.group->insert(eng::newText("P", 70, 200, 33));
    p.group->insert(eng::newText("T", 160, 200, 33));
    p.group->insert(eng::newText("N", 250, 200, 33));
    p.check = checkButton(160, 270);
    // Tiles 1 to 4 want R, O, E and I; R, the 18th letter, is entry 19.
    p.puzzle.solution = {{1, 19}, {2, 16}, {3, 6}, {4, 10}};
    p.puzzle.flag = puzzleFlagName(96);
    return p;
}

} // namespace game::level96art
