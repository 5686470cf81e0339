/*
 * Builds room 67's pictures, its items and its panel of four letters. The items come in two
 * groups, four pieces and the two things they are joined into, and the close-up shows the joined
 * puzzle.
 */
#include "rooms/levels/level67art.h"

#include "game/globals.h"

namespace game::level67art {

using namespace room;

NamedViews getMainRoom() {
    return views(67, {{"a", "room_67_a.jpg"},
                      {"b", "room_67_b.jpg"},
                      {"c", "room_67_c.jpg"},
                      {"d", "room_67_d.jpg"},
                      {"e", "room_67_e.jpg"},
                      {"f", "room_67_f.jpg"},
                      {"g", "room_67_g.jpg"},
                      {"h", "room_67_h.jpg"},
                      {"i", "room_67_i.jpg"},
                      {"j", "room_67_j.jpg"}});
}

NamedViews getDoorOpen() {
    return views(67, {{"k", "room_67_k.jpg"}});
}

// Slots 1 and 2 are given twice: the puzzle and the hammer take over the places of p_1 and p_2,
// which Level67 uses up first. The number of Piece entries must match its pieceThreshold of 4.
std::vector<ItemSpec> getBriefcase() {
    return {{"p_1", "p_1.png", 1, 40, 40, ItemKind::Piece},
            {"p_2", "p_2.png", 2, 40, 40, ItemKind::Piece},
            {"p_3", "p_3.png", 3, 40, 40, ItemKind::Piece},
            {"p_4", "p_4.png", 4, 40, 40, ItemKind::Piece},
            {"puzzle", "puzzle.png", 1},
            {"hammer", "hammer.png", 2}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    // Tiles are numbered 1 to 4 from left to right, 40 apart, and the solution relies on that
    // order.
    for (double x : {103, 143, 183, 223})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton(160, 270);
    p.puzzle.solution = {{1, 15}, {2, 2}, {3, 10}, {4, 13}};
    p.puzzle.flag = puzzleFlagName(67);
    return p;
}

// Starts hidden, since Level67 ties it to the selection of the puzzle item.
eng::NodePtr getPuzzleZoom() {
    auto n = eng::newImage("assets/rooms/room67/puzzle.png", 300, 200, 160, 200);
    n->visible = false;
    return n;
}

} // namespace game::level67art
