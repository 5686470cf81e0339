// Room 79: a letter panel that opens from any of the first three views, over which the view
// beneath stays live, and a paper shown large while selected, whose pictures give the four
// letters by their first letters. The right four letters and the check button show the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level79art {

using namespace room;

NamedViews getMainRoom() {
    return views(79, {{"a", "room_79_a.jpg"}, {"b", "room_79_b.jpg"}, {"c", "room_79_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(79, {{"d", "room_79_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1, 50, 50}};
}

Panel getPuzzle() {
    const eng::Color lightGrey{192 / 255.0, 192 / 255.0, 192 / 255.0};
    Panel p;
    p.group->insert(textpad(320, 225, 160, 240));
    for (double x : {120, 150, 180, 210})
        p.addTile(symbolTile(x, 190, letterList(), 34, lightGrey));
    p.check = checkButton();
    // R R R R
    p.puzzle.solution = {{1, 19}, {2, 19}, {3, 19}, {4, 19}};
    p.puzzle.flag = puzzleFlagName(79);
    return p;
}

eng::NodePtr getPaperZoom() {
    return closeUp(79, "paper.png", 300, 320, 160, 360 - 320 / 2.0);
}

} // namespace game::level79art

namespace game {

using namespace room;

class Level79 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level79() : Room(79) {}

    // The paper shows one picture per tile: the first letter of each thing's name is its letter.
    std::vector<Clue> clues() const override {
        return {pictures("paper.png", spelledBy(solutionEntries(letterList(), puzzle()),
                                                {"rocket", "ring", "robot", "rainbow"}))};
    }

  protected:
    // The inventory bar lies beneath the views here (they end at y 360, above it).
    void build() override {
        addBriefcase(level79art::getBriefcase());
        addViews(level79art::getMainRoom());
        addViews(level79art::getDoorOpen());
        auto puzzle = level79art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        // Above the panel, without handlers: the tiles and the check button take taps through it.
        add("paperZoom", level79art::getPaperZoom());
        addHomeKey();
        // Selecting the paper shows its close-up with the selection's touch sound alone.
        closeUpWithSelection("paper", "paperZoom");
    }

    std::vector<Row> rows() override {
        const Where panelSpot = zone(250, 280, 125, 160);
        // clang-format off
        return {
            {1, "a", zone(250, 320, 300, 335), {}, sound, {hide("a"), show("b")}},
            {2, "a", panelSpot, {}, sound, {openPanel()}},
            {3, "b", zone(20, 50, 250, 265), {}, sound, {hide("b"), show("c"), showItem("paper")}},
            {4, "b", panelSpot, {}, sound, {openPanel()}},
            {5, "c", panelSpot, {}, sound, {openPanel()}},
            // The door shows over whichever of a, b and c lies beneath the panel.
            {6, "check", anywhere, {flagTrue()}, sound, {closePanel(), show("d")}},
            {7, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {8, "d", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "panel", "check", "paperZoom"};
    }
};

REGISTER_ROOM(79, Level79);

} // namespace game
