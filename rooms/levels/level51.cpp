// Room 51: a chisel, a torch used twice, and a two-tile colour panel.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level51art {

using namespace room;

// The panel's colours, in list order.
inline const std::vector<eng::Color> kColours = {
    {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 1, 1}};

// These names are the keys by which rows() and resetSet() refer to the views, so a renamed view
// must change there too.
NamedViews getMainRoom() {
    return views(51, {{"a", "room_51_a.jpg"},
                      {"b", "room_51_b.jpg"},
                      {"c", "room_51_c.jpg"},
                      {"c2", "room_51_c2.jpg"},
                      {"d", "room_51_d.jpg"},
                      {"e", "room_51_e.jpg"},
                      {"f", "room_51_f.jpg"}});
}

// Kept apart from the other views so that build() can add it after the panel.
NamedViews getDoorOpen() {
    return views(51, {{"g", "room_51_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"chisel", "chisel.png", 1}, {"torch", "torch.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(standardTextpad());
    p.addTile(colourTile(130, 180, colours));
    p.addTile(colourTile(195, 180, colours));
    // The textpad goes in before the tiles so that they lie over it.
    p.check = checkButton();
    // Tile number, then position in kColours counted from 1: tile 1 must be blue (4) and tile 2
    // green (2).
    p.puzzle.solution = {{1, 4}, {2, 2}};
    p.puzzle.flag = puzzleFlagName(51);
    return p;
}

} // namespace game::level51art

namespace game {

using namespace room;

// The views form a chain, a, b, c, c2, d, e, f, then the exit g, and each step hides one view and
// shows the next. The panel can be opened from any view before g.
class Level51 : public Room {
  public:
    // Matches the single addPuzzle call in build().
    static constexpr int kPuzzles = 1;

    Level51() : Room(51) {}

    // The colours are worked out from the puzzle's own solution, so the clue follows when the
    // answer in getPuzzle() changes.
    std::vector<Clue> clues() const override {
        // The painting shows the panel's two colours.
        return {colours("room_51_f.jpg", solutionEntries(level51art::kColours, puzzle()))};
    }

  protected:
    // Objects added later lie above earlier ones: the panel over views a to f, and the exit view g
    // over the panel.
    void build() override {
        addViews(level51art::getMainRoom());
        auto puzzle = level51art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addViews(level51art::getDoorOpen());
        addHomeKey();
        addBriefcase(level51art::getBriefcase());
    }

    // The torch is handed out twice, in rows 5 and 9, and each time the next step of the chain
    // uses it up, in rows 7 and 11. The check button has two rows with opposite flag conditions,
    // so a touch closes the panel either way but only the right colours show g.
    std::vector<Row> rows() override {
        // Shared by views a to f. Their other zones all end at x 200 or less, left of this one's
        // 240, so one touch cannot fit both.
        const Where panelSpot = zone(240, 300, 120, 170);
        // clang-format off
        return {
            {1, "a", zone(25, 150, 260, 310), {}, sound, {hide("a"), show("b"), showItem("chisel")}},
            {2, "a", panelSpot, {}, sound, {openPanel()}},
            {3, "b", zone(100, 200, 0, 80), {selected("chisel")}, sound, {hide("b"), show("c"), useUp("chisel")}},
            {4, "b", panelSpot, {}, sound, {openPanel()}},
            {5, "c", zone(100, 200, 0, 80), {}, sound, {hide("c"), show("c2"), showItem("torch")}},
            {6, "c", panelSpot, {}, sound, {openPanel()}},
            {7, "c2", zone(10, 90, 50, 150), {selected("torch")}, sound, {useUpAndDeselect("torch"), hide("c2"), show("d")}},
            {8, "c2", panelSpot, {}, sound, {openPanel()}},
            {9, "d", zone(10, 90, 50, 150), {}, sound, {hide("d"), show("e"), showItem("torch")}},
            {10, "d", panelSpot, {}, sound, {openPanel()}},
            {11, "e", zone(100, 200, 0, 80), {selected("torch")}, sound, {hide("e"), show("f"), useUp("torch")}},
            {12, "e", panelSpot, {}, sound, {openPanel()}},
            {13, "f", panelSpot, {}, sound, {openPanel()}},
            {14, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("f"), show("g")}},
            {15, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {16, "g", zone(90, 250, 70, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // Unlike room 100, this set also names the panel and its check button. The item bar and home
    // key are not in it.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "c2", "d", "e", "f", "panel", "check", "g"};
    }
};

REGISTER_ROOM(51, Level51);

} // namespace game
