/*
 * Builds room 60's six chained views, its open-door view, its two items and a panel of three
 * colour tiles. All three tiles step through the same colour list, which the room's flag clue also
 * reads.
 */
#include "rooms/levels/level60art.h"

#include "game/globals.h"

namespace game::level60art {

using namespace room;

NamedViews getMainRoom() {
    return views(60, {{"a", "room_60_a.jpg"},
                      {"b", "room_60_b.jpg"},
                      {"c", "room_60_c.jpg"},
                      {"d", "room_60_d.jpg"},
                      {"e", "room_60_e.jpg"},
                      {"f", "room_60_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(60, {{"g", "room_60_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"sack", "sack.png", 1}, {"watercan", "watercan.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    p.addTile(colourTile(100, 180, colours));
    p.addTile(colourTile(165, 180, colours));
    p.addTile(colourTile(230, 180, colours));
    p.check = checkButton(160, 270);
    // Entries count from 1 in kColours, with no blank before them: 2 is red, 6 green and 5 white,
    // from left to right. Reordering that list changes the answer.
    p.puzzle.solution = {{1, 2}, {2, 6}, {3, 5}};
    p.puzzle.flag = puzzleFlagName(60);
    return p;
}

} // namespace game::level60art
