/*
 * Builds room 79's views, its paper in small and large form, and a puzzle of four letter tiles.
 */
#include "rooms/levels/level79art.h"

#include "game/globals.h"

namespace game::level79art {

using namespace room;

NamedViews getMainRoom() {
    return views(79, {{"a", "room_79_a.jpg"}, {"b", "room_79_b.jpg"}, {"c", "room_79_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(79, {{"d", "room_79_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1, 50, 50}};
}

Panel getPuzzle() {
    const eng::Color lightGrey{192 / 255.0, 192 / 255.0, 192 / 255.0};
    Panel p;
    p.group->insert(textpad(320, 225, 160, 240));
    // Tiles are numbered as added, 1 at x 120 to 4 at x 210, and the solution uses those numbers.
    for (double x : {120, 150, 180, 210})
        p.addTile(symbolTile(x, 190, letterList(), 34, lightGrey));
    p.check = checkButton(160, 270);
    // R R R R
    p.puzzle.solution = {{1, 19}, {2, 19}, {3, 19}, {4, 19}};
    p.puzzle.flag = puzzleFlagName(79);
    return p;
}

eng::NodePtr getPaperZoom() {
    // The centre comes out at y 200, so a height of 320 spans y 40 to 360.
    auto n = eng::newImage("assets/rooms/room79/paper.png", 300, 320, 160, 360 - 320 / 2.0);
    n->visible = false;
    return n;
}

} // namespace game::level79art
