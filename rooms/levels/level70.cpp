// Room 70: a paper whose close-up is the clue, a lighter that is never needed, a four-letter
// panel that opens on the way into view h, and a key behind it that opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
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
    p.group->insert(standardTextpad());
    for (double x : {103, 143, 183, 223})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton();
    p.puzzle.solution = {{1, 7}, {2, 10}, {3, 19}, {4, 6}};
    p.puzzle.flag = puzzleFlagName(70);
    return p;
}

eng::NodePtr getPaperZoom() {
    return closeUp(70, "paper.png", 300, 200);
}

} // namespace game::level70art

namespace game {

using namespace room;

class Level70 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level70() : Room(70) {}

    std::vector<Clue> clues() const override { return {thing("paper.png", "fire")}; }

  protected:
    void build() override {
        addViews(level70art::getMainRoom());
        addViews(level70art::getDoorOpen());
        auto puzzle = level70art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level70art::getBriefcase());
        // The paper's close-up lies above everything, the bar included.
        add("paperZoom", level70art::getPaperZoom());
        closeUpOf("paper", "paperZoom");
    }

    std::vector<Row> rows() override {
        const Where panelSpot = zone(130, 200, 270, 335);
        // clang-format off
        return {
            {1, "a", zone(225, 320, 140, 285), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(225, 320, 135, 240), {}, sound, {hide("b"), show("c")}},
            {3, "c", zone(0, 110, 145, 290), {}, sound, {hide("c"), show("d")}},
            {4, "d", zone(20, 80, 200, 270), {}, sound, {hide("d"), show("e"), showItem("paper")}},
            {5, "e", zone(90, 200, 20, 230), {}, sound, {hide("e"), show("f")}},
            {6, "f", zone(100, 170, 65, 120), {}, sound, {hide("f"), show("g"), showItem("lighter")}},
            // The panel opens on the way from g to h.
            {7, "g", panelSpot, {}, sound, {hide("g"), show("h"), openPanel()}},
            {8, "h", panelSpot, {}, sound, {openPanel()}},
            {9, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("h"), show("i")}},
            {10, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {11, "i", zone(130, 200, 260, 310), {}, sound, {hide("i"), show("j"), showItem("key")}},
            {12, "j", zone(70, 250, 15, 200), {selected("key")}, sound, {hide("j"), show("k"), useUp("key")}},
            {13, "k", zone(100, 205, 10, 200), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel, its check button and the paper's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    }
};

REGISTER_ROOM(70, Level70);

} // namespace game
