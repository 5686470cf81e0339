/*
 * Supplies room 90's views, a text pad, a caption and two digit puzzles made by one shared row
 * builder. The pad, the caption and both puzzles start invisible, so the caller decides when each
 * appears. Solutions are positions in the shared symbol list, so reordering that list changes both
 * codes.
 */
#include "rooms/levels/level90art.h"

#include "game/globals.h"

namespace game::level90art {

using namespace room;

const std::vector<std::string>& screenDigits() {
    static const std::vector<std::string> list = {"*", "1", "2", "3", "4", "5",
                                                  "6", "7", "8", "9", "0"};
    return list;
}

namespace {

const eng::Color kSilver{192.0 / 255, 192.0 / 255, 192.0 / 255};

// Tiles laid out in a row at y 90 from x 170, 30 apart; the group is then moved to its place.
Panel digitRow(int tiles, double dx, double dy, int puzzle) {
    Panel p;
    for (int k = 0; k < tiles; ++k)
        p.addTile(symbolTile(170 + 30 * k, 90, screenDigits(), 30, kSilver));
    p.group->x = dx;
    p.group->y = dy;
    p.group->visible = false;
    p.check = checkButton(160, 300);
    // The button is not inserted into the group, so hiding the group alone would leave it showing.
    p.check->visible = false;
    // The puzzle number gives each row its own flag, so solving one does not mark the other
    // solved.
    p.puzzle.flag = puzzleFlagName(90, puzzle);
    return p;
}

} // namespace

NamedViews getMainRoom() {
    return views(90, {{"a", "room 90_a.jpg"}});
}
NamedViews getSeatNumber() {
    return views(90, {{"b", "room 90_b.jpg"}});
}
NamedViews getScreenOn() {
    return views(90, {{"d", "room 90_d.jpg"}});
}
NamedViews getDoorOpen() {
    return views(90, {{"e", "room 90_e.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getTextPadArt() {
    auto n = textpad(320, 225, 160, 240);
    n->visible = false;
    return n;
}

eng::NodePtr getExitCaption() {
    auto n = fixedText("Exit:", 160, 200, 30, kSilver);
    n->visible = false;
    return n;
}

// Four tiles at (120, 220) to (210, 220): 1 2 5 8.
Panel getPuzzle1forScreen() {
    Panel p = digitRow(4, -50, 130, 1);
    // The star is entry 1, so a digit from 1 to 9 sits one place after its own value: 1 2 5 8
    // becomes 2, 3, 6, 9.
    p.puzzle.solution = {{1, 2}, {2, 3}, {3, 6}, {4, 9}};
    return p;
}

// Three tiles at (130, 240) to (190, 240): 1 3 5.
Panel getPuzzle2forScreen() {
    Panel p = digitRow(3, -40, 150, 2);
    p.puzzle.solution = {{1, 2}, {2, 4}, {3, 6}};
    return p;
}

} // namespace game::level90art
