// Room 67: a walk through ten views in which four puzzle pieces turn up; selecting the pieces
// one after another joins them into the finished puzzle (the clue, shown large while selected)
// and a hammer, which opens the last view and its four-letter panel.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level67art {

using namespace room;

NamedViews getMainRoom() {
    return views(67, {{"a", "room_67_a.jpg"},
                      {"b", "room_67_b.jpg"},
                      {"c", "room_67_c.jpg"},
                      {"d", "room_67_d.jpg"},
                      {"e", "room_67_e.jpg"},
                      {"f", "room_67_f.jpg"},
                      {"g", "room_67_g.jpg"},
                      {"h", "room_67_h.jpg"},
                      {"i", "room_67_i.jpg"},
                      {"j", "room_67_j.jpg"}});
}

NamedViews getDoorOpen() {
    return views(67, {{"k", "room_67_k.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"p_1", "p_1.png", 1, 40, 40, ItemKind::Piece},
            {"p_2", "p_2.png", 2, 40, 40, ItemKind::Piece},
            {"p_3", "p_3.png", 3, 40, 40, ItemKind::Piece},
            {"p_4", "p_4.png", 4, 40, 40, ItemKind::Piece},
            {"puzzle", "puzzle.png", 1},
            {"hammer", "hammer.png", 2}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {103, 143, 183, 223})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton();
    p.puzzle.solution = {{1, 15}, {2, 2}, {3, 10}, {4, 13}};
    p.puzzle.flag = puzzleFlagName(67);
    return p;
}

eng::NodePtr getPuzzleZoom() {
    return closeUp(67, "puzzle.png", 300, 200);
}

} // namespace game::level67art

namespace game {

using namespace room;

class Level67 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level67() : Room(67) {}

    // The pieces are the quarters of a picture of a nail; the finished puzzle shows it whole.
    std::vector<Clue> clues() const override { return {thing("puzzle.png", "nail")}; }

  protected:
    void build() override {
        addViews(level67art::getMainRoom());
        addViews(level67art::getDoorOpen());
        auto puzzle = level67art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level67art::getBriefcase());
        // The puzzle's close-up lies above everything, the bar included.
        add("puzzleZoom", level67art::getPuzzleZoom());
        closeUpOf("puzzle", "puzzleZoom");
    }

    int pieceThreshold() const override { return 4; }
    std::string keptDeadEnds() const override {
        return "pieces found again after the back key join nothing unless the count comes back to "
               "exactly 4, and p_2 found again lies over the hammer";
    }

    // The pieces leave the bar as they are (the last one stays selected); the finished puzzle
    // and the hammer take slots 1 and 2.
    void onPiecesJoined() override {
        for (const char* piece : {"p_4", "p_3", "p_2", "p_1"})
            useUpItem(piece);
        setVisible("puzzle", true);
        setVisible("hammer", true);
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(250, 320, 100, 185), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(250, 320, 100, 170), {}, sound, {showItem("p_1"), hide("b"), show("c")}},
            {3, "c", zone(0, 80, 100, 185), {}, sound, {hide("c"), show("d")}},
            {4, "d", zone(0, 70, 100, 170), {}, sound, {hide("d"), show("e"), showItem("p_2")}},
            {5, "e", zone(250, 320, 170, 270), {}, sound, {hide("e"), show("f")}},
            {6, "f", zone(250, 320, 180, 240), {}, sound, {hide("f"), show("g"), showItem("p_3")}},
            {7, "g", zone(0, 70, 170, 270), {}, sound, {hide("g"), show("h")}},
            {8, "h", zone(0, 70, 180, 240), {}, sound, {hide("h"), show("i"), showItem("p_4")}},
            {9, "i", zone(125, 200, 0, 65), {selectedOrOpened("hammer")}, sound, {hide("i"), show("j"), useUpOpening("hammer")}},
            {10, "j", zone(125, 175, 0, 40), {}, sound, {openPanel()}},
            {11, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("j"), show("k")}},
            {12, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {13, "k", zone(70, 245, 60, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel, its check button and the puzzle's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    }
};

REGISTER_ROOM(67, Level67);

} // namespace game
