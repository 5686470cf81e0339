/*
 * Builds room 56's views, its inert items and four wall digits, which form a Panel with no
 * background and no check button.
 */
#include "rooms/levels/level56art.h"

#include "game/globals.h"

namespace game::level56art {

using namespace room;

NamedViews getMainRoom() {
    return views(56, {{"a", "room_56_a.jpg"}, {"b", "room_56_b.jpg"}, {"c", "room_56_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(56, {{"d", "room_56_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"pen", "Pen.png", 1, 40, 40, ItemKind::Inert},
            {"speaker", "speaker.png", 2, 40, 40, ItemKind::Inert},
            {"hearingAid", "hearing_aid.png", 4, 40, 40, ItemKind::Inert}};
}

Panel getPuzzle() {
    const std::vector<std::string> digits = {"1", "2", "3", "4"};
    const eng::Color black{0, 0, 0};
    auto digit = [&](double x, double y) { return symbolTile(x, y, digits, 25, black); };
    Panel p;
    // Tiles are added from right to left, so tile 1 is the rightmost digit.
    p.addTile(digit(283, 113));
    // This digit is held at 3, which is why tile 2 has no pair in the solution.
    p.addTile(fixedTile(digit(211, 24), 3));
    p.addTile(digit(107, 24));
    p.addTile(digit(38, 109));
    // Entry n shows digit n here, so the solved wall reads 4, 2, 3, 1 from left to right, as the
    // dice clue does.
    p.puzzle.solution = {{1, 1}, {3, 2}, {4, 4}};
    p.puzzle.flag = puzzleFlagName(56);
    return p;
}

} // namespace game::level56art
