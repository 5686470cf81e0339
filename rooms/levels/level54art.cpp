/*
 * Builds room 54's two views and its board, where three white bars, a check button and the puzzle
 * that judges them travel together in one Panel.
 */
#include "rooms/levels/level54art.h"

#include "game/globals.h"

namespace game::level54art {

using namespace room;

NamedViews getMainRoom() {
    return views(54, {{"a", "room_54_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(54, {{"b", "room_54_b.jpg"}});
}

Panel getPuzzle() {
    // Four steps of 45 degrees make 180, and a plain rectangle looks the same after half a turn,
    // so four entries cover every distinct look.
    const int entries = 4;
    const double step = 45;
    auto bar = [&](double w, double x, double y) {
        auto r = eng::newRect(x, y, w, 30);
        r->fill = kWhite;
        return rotationTile(r, entries, step);
    };
    Panel p;
    p.group->insert(eng::newImage("assets/rooms/room54/backboard.png", 283, 310, 160, 180));
    p.addTile(bar(100, 80, 90));
    p.addTile(bar(100, 240, 90));
    p.addTile(bar(130, 160, 250));
    p.check = checkButton(160, 150);
    // Tile numbers follow the addTile calls, so reordering those calls changes which bar each pair
    // judges.
    p.puzzle.solution = {{1, 2}, {2, 4}, {3, 3}};
    p.puzzle.flag = puzzleFlagName(54);
    return p;
}

} // namespace game::level54art
