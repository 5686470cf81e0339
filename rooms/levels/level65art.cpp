/*
 * Builds room 65's pictures, its two items and a panel with one letter tile above two digit tiles.
 * Level65 takes the text of its ticket clue from the panel's solution, so clue and answer stay in
 * step as long as the tiles keep this order and these lists.
 */
#include "rooms/levels/level65art.h"

#include "game/globals.h"

namespace game::level65art {

using namespace room;

NamedViews getMainRoom() {
    return views(65, {{"a", "room_65_a.jpg"},
                      {"b", "room_65_b.jpg"},
                      {"c", "room_65_c.jpg"},
                      {"d", "room_65_d.jpg"},
                      {"e", "room_65_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(65, {{"f", "room_65_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"screwDriver", "screwdriver.png", 1}, {"ticket", "ticket.png", 2}};
}

Panel getPuzzle() {
    // Labels and tiles of a row share one height, which keeps them level.
    constexpr double line1 = 170, line2 = 230;
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.addTile(symbolTile(175, line1, letterList()));
    p.addTile(symbolTile(175, line2, digitList()));
    p.addTile(symbolTile(200, line2, digitList()));
    // The fixed texts lie above the tiles.
    p.group->insert(fixedText("\"Col: ", 130, line1));
    p.group->insert(fixedText("\"", 200, line1));
    p.group->insert(fixedText("\"Row: ", 120, line2));
    p.group->insert(fixedText("\"", 225, line2));
    p.check = checkButton(160, 270);
    // The second number is a 1-based position in the tile's list, not the symbol itself: {2, 5}
    // asks for the fifth entry of digitList, which Level65 reads as index 4.
    p.puzzle.solution = {{1, 20}, {2, 5}, {3, 6}};
    p.puzzle.flag = puzzleFlagName(65);
    return p;
}

eng::NodePtr getTicketZoom() {
    auto n = eng::newImage("assets/rooms/room65/ticket.png", 300, 200, 160, 200);
    n->visible = false;
    return n;
}

} // namespace game::level65art
