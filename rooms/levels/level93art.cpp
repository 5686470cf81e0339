/*
 * Supplies room 93's garden views, its door view, three items and the two-digit panel. Each
 * getPuzzle() call makes new tiles, so the group, button and puzzle data used together must come
 * from the same call.
 */
#include "rooms/levels/level93art.h"

#include "game/globals.h"

namespace game::level93art {

using namespace room;

NamedViews getMainRoom() {
    return views(93, {{"a", "room93_a.jpg"},
                      {"b", "room93_b.jpg"},
                      {"c", "room93_c.jpg"},
                      {"d", "room93_d.jpg"},
                      {"e", "room93_e.jpg"},
                      {"f", "room93_f.jpg"},
                      {"g", "room93_g.jpg"},
                      {"h", "room93_h.jpg"},
                      {"i", "room93_i.jpg"}});
}

NamedViews getDoorOpen() {
    return views(93, {{"j", "room93_j.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"seeds", "seeds.png", 1}, {"dig_tool", "digging tool.png", 2}, {"key", "key.png", 1}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.group->insert(fixedText("Garden", 120, 200, 33, {1, 0.4, 0.7}));
    p.addTile(symbolTile(210, 200, digitList()));
    p.addTile(symbolTile(240, 200, digitList()));
    p.check = checkButton(160, 270);
    // Tile numbers follow the order of the addTile calls: the tile at x 210 is 1 and the one at x
    // 240 is 2. Swapping those calls would swap the digits of the code.
    p.puzzle.solution = {{1, 2}, {2, 8}};
    p.puzzle.flag = puzzleFlagName(93);
    return p;
}

} // namespace game::level93art
