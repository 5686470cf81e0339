// Room 93, a garden: seeds and a digging tool found along a walk, the ground dug and sown, a
// two-digit panel under the caption "Garden", and a key that opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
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

// View j is kept apart from a to i so that build() can add it after the panel.
NamedViews getDoorOpen() {
    return views(93, {{"j", "room93_j.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    // Seeds and digging tool are carried together between rows 3 and 4, so they need different
    // slots. The key can reuse slot 1 because row 5 uses up the seeds before row 10 shows the key.
    return {{"seeds", "seeds.png", 1}, {"dig_tool", "digging tool.png", 2}, {"key", "key.png", 1}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    p.group->insert(fixedText("Garden", 120, 200, 33, {1, 0.4, 0.7}));
    p.addTile(symbolTile(210, 200, digitList()));
    p.addTile(symbolTile(240, 200, digitList()));
    p.check = checkButton();
    // Each pair is a tile number and its position in digitList(), not the digit itself; clues()
    // turns the positions back into digits.
    p.puzzle.solution = {{1, 2}, {2, 8}};
    p.puzzle.flag = puzzleFlagName(93);
    return p;
}

} // namespace game::level93art

namespace game {

using namespace room;

// Runs the garden as a chain of views, where each step hides one view and shows the next. The
// panel's solution also sets the number of plants in the clue, so the two cannot drift apart.
class Level93 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level93() : Room(93) {}

    std::vector<Clue> clues() const override {
        // Where the seeds were sown, as many plants come up as the panel's number.
        const auto digits = solutionEntries(digitList(), puzzle());
        // The two digits are joined as text before being converted, so the first tile gives the
        // tens and the second the units. The second clue's box, x 50 and y 300 with size 80 by
        // 120, covers the same area as row 7's zone.
        return {
            at(counts("room93_f.jpg", "plant", {std::stoi(digits.at(0) + digits.at(1))}),
               {186, 222, 90, 44}),
            withPlace(writing("room93_g.jpg", {}), {{50, 300, 80, 120}, "garden box", {"Garden"}})};
    }

  protected:
    // Later additions lie above earlier ones: the panel covers the garden views, view j covers the
    // panel, and the item bar comes after all the views. Changing the order changes what hides
    // what.
    void build() override {
        addViews(level93art::getMainRoom());
        auto puzzle = level93art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addViews(level93art::getDoorOpen());
        addHomeKey();
        addBriefcase(level93art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // Zones are given as x from, x to, y from, y to. Rows 1 and 2 share this one and rows 4
        // and 5 share the bed; the view named in each row tells them apart. Row 7 leaves g showing
        // beneath the panel, so a wrong answer in row 9 just closes the panel and g can be tapped
        // again.
        const Where path = zone(170, 240, 255, 320);
        const Where bed = zone(160, 300, 225, 270);
        // clang-format off
        return {
            {1, "a", path, {}, sound, {hide("a"), show("b")}},
            {2, "b", path, {}, sound, {hide("b"), show("c"), showItem("seeds")}},
            {3, "c", zone(125, 180, 230, 280), {}, sound, {hide("c"), show("d"), showItem("dig_tool")}},
            {4, "d", bed, {selected("dig_tool")}, sound, {hide("d"), show("e"), useUp("dig_tool")}},
            {5, "e", bed, {selected("seeds")}, sound, {hide("e"), show("f"), useUp("seeds")}},
            {6, "f", zone(10, 150, 300, 420), {}, sound, {hide("f"), show("g")}},
            {7, "g", zone(50, 130, 300, 420), {}, sound, {openPanel()}},
            {8, "check", anywhere, {flagTrue()}, sound, {hide("g"), closePanel(), show("h")}},
            {9, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {10, "h", zone(70, 130, 310, 350), {}, sound, {hide("h"), show("i"), showItem("key")}},
            {11, "i", zone(150, 240, 150, 225), {selected("key")}, sound, {useUp("key"), hide("i"), show("j")}},
            {12, "j", zone(150, 210, 150, 225), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // Lists the ten views, the panel and its button; the items are not in it. A view added to
    // rows() needs its name here too.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "panel", "check", "j"};
    }
};

REGISTER_ROOM(93, Level93);

} // namespace game
