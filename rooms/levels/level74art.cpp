/*
 * Builds the views, the shirt and key, and the panel of room 74, whose tiles are mixed with fixed
 * letters to form one seven-letter word.
 */
#include "rooms/levels/level74art.h"

#include "game/globals.h"

namespace game::level74art {

using namespace room;

NamedViews getMainRoom() {
    return views(74, {{"a", "room74_a.jpg"},
                      {"b", "room74_b.jpg"},
                      {"c", "room74_c.jpg"},
                      {"d", "room74_d.jpg"},
                      {"e", "room74_e.jpg"},
                      {"f", "room74_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(74, {{"g", "room74_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"shirt", "shirt.png", 1}, {"key", "key.png", 2}};
}

Panel getPuzzle() {
    // One shared height keeps fixed letters and tiles in a single line, spaced 30 apart from 70 to
    // 250.
    constexpr double y = 220;
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    // Left to right: S, tile 1, tile 2, P, tile 3, tile 4, R.
    p.group->insert(fixedText("S", 70, y));
    // The order of the addTile calls sets the tile numbers the solution uses, and fixed letters
    // are not counted. The tile at 190, just after P, is therefore tile 3, and its index 13 is L.
    p.addTile(symbolTile(100, y, letterList()));
    p.addTile(symbolTile(130, y, letterList()));
    p.group->insert(fixedText("P", 160, y));
    p.addTile(symbolTile(190, y, letterList()));
    p.addTile(symbolTile(220, y, letterList()));
    p.group->insert(fixedText("R", 250, y));
    p.check = checkButton(160, 270);
    // S T A P L E R
    p.puzzle.solution = {{1, 21}, {2, 2}, {3, 13}, {4, 6}};
    p.puzzle.flag = puzzleFlagName(74);
    return p;
}

} // namespace game::level74art
