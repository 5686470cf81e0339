// Room 94: four numbered pieces found along a chain of views join into a picture puzzle when
// selected one after another; tapping the puzzle turns it into a key, and the key leads to a
// panel of five object pictures that each toggle between a dark and a bright look.

#include "game/globals.h"
#include "rooms/framework/blend_tiles.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level94art {

using namespace room;

// A toggle tile's entry 1 is the dark look (multiply, state 1), entry 2 the bright one (colour
// dodge, state 0).
inline constexpr int kBrightEntry = 2;

namespace {
constexpr int kDark = 1, kBright = kBrightEntry;

struct ToggleTile {
    const char* name;
    const char* file;
    double x;
    int solution;
};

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
        p.addTile(blendToggleTile("assets/rooms/room94/" + std::string(t.file), 50, 50, t.x, 190,
                                  eng::Blend::Multiply, eng::Blend::ColorDodge));
        p.puzzle.solution.push_back({++k, t.solution});
    }
    p.check = checkButton();
    p.puzzle.flag = puzzleFlagName(94);
    return p;
}

const std::vector<std::string>& tileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& t : toggleTiles())
            n.push_back(t.name);
        return n;
    }();
    return names;
}

} // namespace game::level94art

namespace game {

using namespace room;

class Level94 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level94() : Room(94) {}

    std::vector<Clue> clues() const override {
        // The five things in the panel's order, each bright or dark as the solution has it.
        std::vector<int> lit;
        for (auto& s : puzzle().solution)
            lit.push_back(s.pos == level94art::kBrightEntry ? 1 : -1);
        return {pictures("room_94_h.jpg", {"bed", "book", "coffeemaker", "pen", "pencil"}, lit),
                thing("puzzle.png", "key"),
                writing("1.png", {"1"}),
                writing("2.png", {"2"}),
                writing("3.png", {"3"}),
                writing("4.png", {"4"})};
    }

  protected:
    void build() override {
        addViews(level94art::getMainRoom());
        addViews(level94art::getDoorOpen());
        auto puzzle = level94art::getPuzzle();
        for (std::size_t k = 0; k < puzzle.puzzle.tiles.size(); ++k)
            if (auto n = puzzle.puzzle.tiles[k].node.lock())
                name(level94art::tileNames().at(k), n);
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level94art::getBriefcase());
    }

    int pieceThreshold() const override { return 4; }
    std::string keptDeadEnds() const override {
        return "pieces found again after the back key join nothing unless the count comes back to "
               "exactly 4, and p_1 found again lies over the key";
    }

    // The pieces leave the bar keeping their selection; the joined puzzle takes slot 1.
    void onPiecesJoined() override {
        for (const char* piece : {"p_4", "p_3", "p_2", "p_1"})
            useUpItem(piece);
        setVisible("puzzle", true);
    }

    // The selected puzzle ignores taps.
    bool onItemTouched(const std::string& item, bool wasSelected) override {
        return item == "puzzle" && wasSelected;
    }

    // Tapping the puzzle turns it into the key (before the selection's touch sound).
    void onItemSelected(const std::string& item) override {
        if (item != "puzzle")
            return;
        setVisible("puzzle", false);
        setVisible("key", true);
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(10, 70, 270, 325), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(10, 60, 290, 330), {}, sound, {hide("b"), show("c"), showItem("p_1")}},
            {3, "c", zone(200, 250, 0, 50), {}, sound, {hide("c"), show("d")}},
            {4, "d", zone(200, 250, 0, 50), {}, sound, {hide("d"), show("e"), showItem("p_2")}},
            {5, "e", zone(200, 260, 200, 260), {}, sound, {hide("e"), show("f")}},
            {6, "f", zone(250, 300, 235, 275), {}, sound, {hide("f"), show("g"), showItem("p_3")}},
            {7, "g", zone(10, 85, 90, 150), {}, sound, {hide("g"), show("h")}},
            {8, "h", zone(20, 70, 90, 140), {}, sound, {hide("h"), show("i"), showItem("p_4")}},
            {9, "i", zone(15, 80, 175, 250), {selectedOrOpened("key")}, sound, {hide("i"), show("j"), useUpOpening("key")}},
            {10, "j", zone(20, 75, 180, 230), {}, sound, {openPanel()}},
            {11, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("j"), show("k")}},
            {12, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {13, "k", zone(100, 215, 70, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "panel", "check", "k"};
    }
};

REGISTER_ROOM(94, Level94);

} // namespace game
