/*
 * Builds the views, items, close-ups and code panel of room 98. The paper and the bone each have a
 * small briefcase picture and a large close-up made from the same file name, and what the
 * close-ups show is the code for the panel.
 */
#include "rooms/levels/level98art.h"

#include "game/globals.h"

namespace game::level98art {

using namespace room;

namespace {
eng::NodePtr closeUp(const std::string& file, double w, double h) {
    auto n = eng::newImage("assets/rooms/room98/" + file, w, h, 160, 200);
    // Starts hidden, so adding a close-up to the room does not cover the view.
    n->visible = false;
    return n;
}
} // namespace

NamedViews getMainRoom() {
    return views(98, {{"a", "room_98_a.jpg"},
                      {"b", "room_98_b.jpg"},
                      {"c", "room_98_c.jpg"},
                      {"d", "room_98_d.jpg"},
                      {"e", "room_98_e.jpg"},
                      {"f", "room_98_f.jpg"},
                      {"g", "room_98_g.jpg"},
                      {"h", "room_98_h.jpg"},
                      {"i", "room_98_i.jpg"}});
}

NamedViews getDoorOpen() {
    return views(98, {{"j", "room_98_j.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1},
            {"hammer", "hammer.png", 3},
            {"bone", "bone.png", 2},
            {"key", "key.png", 3}};
}

eng::NodePtr getPaperZoom() {
    return closeUp("paper.png", 300, 200);
}
eng::NodePtr getBoneZoom() {
    return closeUp("bone.png", 300, 250);
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    // Tiles are numbered in the order they are added: letters are 1 to 3, digits 4 and 5. The
    // room's bone clue reads the solution from index 3 on, so the digits must stay last.
    for (double x : {110, 160, 210})
        p.addTile(symbolTile(x, 170, letterList()));
    for (double x : {140, 180})
        p.addTile(symbolTile(x, 220, digitList()));
    p.check = checkButton(160, 270);
    // Entries are places counted from 1, not the digits themselves. The letters spell RIP: P, the
    // 16th letter, is entry 17.
    p.puzzle.solution = {{1, 19}, {2, 10}, {3, 17}, {4, 4}, {5, 6}};
    p.puzzle.flag = puzzleFlagName(98);
    return p;
}

} // namespace game::level98art
