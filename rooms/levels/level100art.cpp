/*
 * Builds the pieces of room 100 afresh on each call: the views, the item list, the paper's
 * close-up and the two-tile colour panel.
 */
#include "rooms/levels/level100art.h"

#include "game/globals.h"

namespace game::level100art {

using namespace room;

NamedViews getMainRoom() {
    return views(100, {{"a", "room_100_a.jpg"},
                       {"b", "room_100_b.jpg"},
                       {"c", "room_100_c.jpg"},
                       {"d", "room_100_d.jpg"},
                       {"e", "room_100_e.jpg"},
                       {"f", "room_100_f.jpg"},
                       {"g", "room_100_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(100, {{"h", "room_100_h.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"key_chain", "key_chain.png", 1},
            {"key_gold", "key_gold.png", 1},
            {"Paper", "lit_them.png", 1}};
}

eng::NodePtr getPaperZoom() {
    // 300 by 200 centred on (160, 200), so it covers x 10-310 and y 100-300. It starts hidden and
    // must be shown explicitly.
    auto n = eng::newImage("assets/rooms/room100/lit_them.png", 300, 200, 160, 200);
    n->visible = false;
    return n;
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    p.addTile(colourTile(120, 190, colours));
    p.addTile(colourTile(210, 190, colours));
    p.check = checkButton(160, 270);
    // Pairs of tile number and position in kColours, counted from 1: tile 1 must be blue, tile 2
    // green. Reordering that list changes the answer.
    p.puzzle.solution = {{1, 5}, {2, 6}};
    p.puzzle.flag = puzzleFlagName(100);
    return p;
}

} // namespace game::level100art
