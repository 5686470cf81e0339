/*
 * Builds room 59's views and a panel of three picture tiles with a check button. The picture list
 * is shared with the room's clue, so both follow its order.
 */
#include "rooms/levels/level59art.h"

#include "game/globals.h"

namespace game::level59art {

using namespace room;

NamedViews getMainRoom() {
    return views(59, {{"a", "room_59_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(59, {{"b", "room_59_b.jpg"}});
}

Panel getPuzzle() {
    std::vector<std::string> pictures;
    for (auto& f : kPictures)
        pictures.push_back("assets/rooms/room59/" + f + ".png");
    auto tile = [&](double x) {
        return pictureTile(roundTile(x, 190, {0, 0, 0}), pictures, 50, 50);
    };
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.addPictureTiles({tile(90), tile(160), tile(230)});
    p.check = checkButton(160, 270);
    // Entry 1 is blank, so pictures start at entry 2: {1, 6} is "tree", {2, 5} "juice2" and {3, 4}
    // "bottle".
    p.puzzle.solution = {{1, 6}, {2, 5}, {3, 4}};
    p.puzzle.flag = puzzleFlagName(59);
    return p;
}

} // namespace game::level59art
