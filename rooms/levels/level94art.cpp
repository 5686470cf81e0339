/*
 * Builds the pictures, briefcase items and toggle panel of room 94. One table of five tiles feeds
 * both the panel and the list of tile names, so tile numbers, solution and names follow the same
 * row order. The views, items and panel are made anew on each call, while the table and the name
 * list are built once and shared by reference.
 */
#include "rooms/levels/level94art.h"

#include "game/globals.h"
#include "rooms/framework/blend_tiles.h"

namespace game::level94art {

using namespace room;

namespace {
constexpr int kDark = 1, kBright = kBrightEntry;

struct ToggleTile {
    const char* name;
    const char* file;
    double x;
    int solution;
};

// Row order sets the tile numbers: bed is tile 1, pencil tile 5. Moving a row renumbers the
// solution and the names together.
const std::vector<ToggleTile>& toggleTiles() {
    static const std::vector<ToggleTile> tiles = {{"bed", "Bed.png", 53, kDark},
                                                  {"book", "book.png", 113, kBright},
                                                  {"Coffee", "coffeemaker.png", 167, kDark},
                                                  {"pen", "Pen.png", 223, kBright},
                                                  {"pencil", "pencil.png", 273, kBright}};
    return tiles;
}
} // namespace

NamedViews getMainRoom() {
    return views(94, {{"a", "room_94_a.jpg"},
                      {"b", "room_94_b.jpg"},
                      {"c", "room_94_c.jpg"},
                      {"d", "room_94_d.jpg"},
                      {"e", "room_94_e.jpg"},
                      {"f", "room_94_f.jpg"},
                      {"g", "room_94_g.jpg"},
                      {"h", "room_94_h.jpg"},
                      {"i", "room_94_i.jpg"},
                      {"j", "room_94_j.jpg"}});
}

NamedViews getDoorOpen() {
    return views(94, {{"k", "room_94_k.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    ItemSpec puzzle{"puzzle", "puzzle.png", 1};
    // Once tapped, the joined puzzle keeps its selection whatever is selected after it.
    puzzle.deselectedWithAll = false;
    // The list copies puzzle, so its flag has to be set before this point.
    return {{"key", "key.png", 1},
            {"p_1", "1.png", 1, 40, 40, ItemKind::Piece},
            {"p_2", "2.png", 2, 40, 40, ItemKind::Piece},
            {"p_3", "3.png", 3, 40, 40, ItemKind::Piece},
            {"p_4", "4.png", 4, 40, 40, ItemKind::Piece},
            puzzle};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(385, 225, 160, 220));
    int k = 0;
    for (auto& t : toggleTiles()) {
        // The dark blend comes first and the bright one second, matching kDark = 1 and kBright =
        // 2.
        p.addTile(blendToggleTile("assets/rooms/room94/" + std::string(t.file), 50, 50, t.x, 190,
                                  eng::Blend::Multiply, eng::Blend::ColorDodge));
        // k is raised before use, so tile numbers start at 1. The table gives {1, 1}, {2, 2}, {3,
        // 1}, {4, 2}, {5, 2}.
        p.puzzle.solution.push_back({++k, t.solution});
    }
    p.check = checkButton(160, 270);
    p.puzzle.flag = puzzleFlagName(94);
    return p;
}

const std::vector<std::string>& tileNames() {
    // Filled on the first call only; the returned reference stays valid until the program exits.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& t : toggleTiles())
            n.push_back(t.name);
        return n;
    }();
    return names;
}

} // namespace game::level94art
