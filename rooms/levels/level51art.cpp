/*
 * Builds the pieces of room 51 afresh on each call: its views, the chisel and torch, and a panel
 * whose two tiles share one colour list.
 */
#include "rooms/levels/level51art.h"

#include "game/globals.h"

namespace game::level51art {

using namespace room;

NamedViews getMainRoom() {
    return views(51, {{"a", "room_51_a.jpg"},
                      {"b", "room_51_b.jpg"},
                      {"c", "room_51_c.jpg"},
                      {"c2", "room_51_c2.jpg"},
                      {"d", "room_51_d.jpg"},
                      {"e", "room_51_e.jpg"},
                      {"f", "room_51_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(51, {{"g", "room_51_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"chisel", "chisel.png", 1}, {"torch", "torch.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.addTile(colourTile(130, 180, colours));
    p.addTile(colourTile(195, 180, colours));
    p.check = checkButton(160, 270);
    // Tile 1 must stand at entry 4 of kColours and tile 2 at entry 2, so the answer depends on the
    // order of that list.
    p.puzzle.solution = {{1, 4}, {2, 2}};
    p.puzzle.flag = puzzleFlagName(51);
    return p;
}

} // namespace game::level51art
