/*
 * Builds room 53's pictures afresh on each call: a view for the shut room, one for the open door,
 * and four turning fans with their puzzle.
 */
#include "rooms/levels/level53art.h"

#include "game/globals.h"

namespace game::level53art {

using namespace room;

NamedViews getMainRoom() {
    return views(53, {{"a", "room 53_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(53, {{"b", "room 53_b.jpg"}});
}

Panel getPuzzle() {
    // Eight entries of 45 degrees add up to 360, so a fan's entries cover one full turn.
    const int eighths = 8;
    const double step = 45;
    auto fan = [&](double x, double y) {
        return rotationTile(eng::newImage("assets/rooms/room53/fan_wings.png", 100, 100, x, y),
                            eighths, step);
    };
    Panel p;
    p.addTile(fan(50, 250));
    p.addTile(fan(120, 300));
    p.addTile(fan(195, 250));
    p.addTile(fan(270, 300));
    // Each pair is {tile, entry}, counted from 1 in addTile order: {1, 6} wants the fan at x 50 on
    // its sixth entry.
    p.puzzle.solution = {{1, 6}, {2, 3}, {3, 7}, {4, 4}};
    p.puzzle.flag = puzzleFlagName(53);
    return p;
}

} // namespace game::level53art
