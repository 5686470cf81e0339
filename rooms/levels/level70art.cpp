/*
 * Builds the ten views before the door opens, the exit view k, three items, the four-letter panel
 * and the enlarged paper that gives the panel's clue.
 */
#include "rooms/levels/level70art.h"

#include "game/globals.h"

namespace game::level70art {

using namespace room;

NamedViews getMainRoom() {
    return views(70, {{"a", "room_a.jpg"},
                      {"b", "room_b.jpg"},
                      {"c", "room_c.jpg"},
                      {"d", "room_d.jpg"},
                      {"e", "room_e.jpg"},
                      {"f", "room_f.jpg"},
                      {"g", "room_g.jpg"},
                      {"h", "room_h.jpg"},
                      {"i", "room_i.jpg"},
                      {"j", "room_j.jpg"}});
}

NamedViews getDoorOpen() {
    return views(70, {{"k", "room_k.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1}, {"lighter", "lighter.png", 2}, {"key", "key.png", 3}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    for (double x : {103, 143, 183, 223})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton(160, 270);
    // The index is the letter's place in the alphabet plus one: 7, 10, 19, 6 give F I R E, the
    // word the paper stands for.
    p.puzzle.solution = {{1, 7}, {2, 10}, {3, 19}, {4, 6}};
    p.puzzle.flag = puzzleFlagName(70);
    return p;
}

eng::NodePtr getPaperZoom() {
    auto n = eng::newImage("assets/rooms/room70/paper.png", 300, 200, 160, 200);
    // Starts hidden because the room adds this node above everything, the bar included, and ties
    // it to the paper item; left visible, it would cover the views from the start.
    n->visible = false;
    return n;
}

} // namespace game::level70art
