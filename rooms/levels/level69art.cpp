/*
 * Builds the pool views, the two items to join and the word panel of room 69; the view names and
 * item names here are the keys its rows use.
 */
#include "rooms/levels/level69art.h"

#include "game/globals.h"

namespace game::level69art {

using namespace room;

NamedViews getMainRoom() {
    return views(69, {{"swimming-pool-1", "swimming-pool-1.jpg"},
                      {"swimming-pool-2", "swimming-pool-2.jpg"},
                      {"swimming-pool-3", "swimming-pool-3.jpg"},
                      {"swimming-pool-4", "swimming-pool-4.jpg"}});
}

NamedViews getDoorOpen() {
    return views(69, {{"swimming-pool-5", "swimming-pool-5.jpg"}});
}

// Both are pieces because the room joins them at a piece count of 2, after which the spirit leaves
// the bar and the towel stays.
std::vector<ItemSpec> getBriefcase() {
    return {{"towel", "towel.png", 1, 40, 40, ItemKind::Piece},
            {"spirit", "spirit.png", 2, 40, 40, ItemKind::Piece}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.group->insert(fixedText("F", 75, 205));
    for (double x : {115, 155, 195, 235})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton(160, 270);
    // Only tiles are numbered, so the fixed F has no entry: indices 13, 2, 20, 9 add L A S H to
    // it.
    p.puzzle.solution = {{1, 13}, {2, 2}, {3, 20}, {4, 9}};
    p.puzzle.flag = puzzleFlagName(69);
    return p;
}

} // namespace game::level69art
