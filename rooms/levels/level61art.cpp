/*
 * Builds room 61's pictures, its two items and its colour panel. The panel leaves here complete,
 * with tiles, check button, solution and flag name, so tile order and answer must be changed
 * together in this place. The colour list is the one piece of shared data.
 */
#include "rooms/levels/level61art.h"

#include "game/globals.h"
#include "rooms/framework/two_state_tiles.h"

namespace game::level61art {

using namespace room;

NamedViews getMainRoom() {
    return views(61, {{"a", "room_61_a.jpg"},
                      {"b", "room_61_b.jpg"},
                      {"c", "room_61_c.jpg"},
                      {"d", "room_61_d.jpg"},
                      {"e", "room_61_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(61, {{"f", "room_61_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"card", "card.png", 1}, {"key", "key.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    // Each tile flips between black and one colour of its own: red, green, yellow.
    p.addTile(flipColourTile(100, 180, colours, 1, 2));
    p.addTile(flipColourTile(165, 180, colours, 1, 6));
    p.addTile(flipColourTile(230, 180, colours, 1, 4));
    p.check = checkButton(160, 270);
    // Pairs of tile number, in addTile order, and 1-based position in kColours: tile 1 black, tile
    // 2 green (entry 6), tile 3 yellow (entry 4). Each position must be one of the two its tile
    // flips between, or the panel can't be solved.
    p.puzzle.solution = {{1, 1}, {2, 6}, {3, 4}};
    p.puzzle.flag = puzzleFlagName(61);
    return p;
}

eng::NodePtr getCardZoom() {
    auto n = eng::newImage("assets/rooms/room61/card.png", 150, 200, 160, 200);
    n->rotation = -90;
    n->visible = false;
    return n;
}

} // namespace game::level61art
