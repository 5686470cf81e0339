/*
 * Supplies room 99's two views, an empty briefcase, two hidden close-ups and the two-digit panel.
 */
#include "rooms/levels/level99art.h"

#include "game/globals.h"

namespace game::level99art {

using namespace room;

namespace {
// Both close-ups share one size and position, so either can take the other's place on screen.
eng::NodePtr closeUp(const std::string& file) {
    auto n = eng::newImage("assets/rooms/room99/" + file, 350, 200, 160, 200);
    n->visible = false;
    return n;
}
} // namespace

NamedViews getMainRoom() {
    return views(99, {{"a", "room_99_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(99, {{"b", "room_99_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getBottlesZoom() {
    return closeUp("bottles_zoomedin.png");
}
eng::NodePtr getTableZoom() {
    return closeUp("roulette_zoomed.png");
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.addTile(symbolTile(135, 215, digitList()));
    p.addTile(symbolTile(185, 215, digitList()));
    // The caption lies above the tiles and takes no taps.
    p.group->insert(eng::newText("Winner + Red", 160, 160, 33));
    p.check = checkButton(160, 270);
    // Tile 1 is the left digit, since it is added first. The numbers 3 and 8 are places in
    // digitList(), counted from 1, not digits to be typed.
    p.puzzle.solution = {{1, 3}, {2, 8}};
    p.puzzle.flag = puzzleFlagName(99);
    return p;
}

} // namespace game::level99art
