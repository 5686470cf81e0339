// Room 74: a shirt used on the way into view b, a key that opens view f, and a letter panel
// there whose four tiles must complete the word between the fixed letters S, P and R.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level74art {

using namespace room;

NamedViews getMainRoom() {
    return views(74, {{"a", "room74_a.jpg"},
                      {"b", "room74_b.jpg"},
                      {"c", "room74_c.jpg"},
                      {"d", "room74_d.jpg"},
                      {"e", "room74_e.jpg"},
                      {"f", "room74_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(74, {{"g", "room74_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"shirt", "shirt.png", 1}, {"key", "key.png", 2}};
}

Panel getPuzzle() {
    constexpr double y = 220;
    Panel p;
    p.group->insert(standardTextpad());
    // Left to right: S, tile 1, tile 2, P, tile 3, tile 4, R.
    p.group->insert(fixedText("S", 70, y));
    p.addTile(symbolTile(100, y, letterList()));
    p.addTile(symbolTile(130, y, letterList()));
    p.group->insert(fixedText("P", 160, y));
    p.addTile(symbolTile(190, y, letterList()));
    p.addTile(symbolTile(220, y, letterList()));
    p.group->insert(fixedText("R", 250, y));
    p.check = checkButton();
    // S T A P L E R
    p.puzzle.solution = {{1, 21}, {2, 2}, {3, 13}, {4, 6}};
    p.puzzle.flag = puzzleFlagName(74);
    return p;
}

} // namespace game::level74art

namespace game {

using namespace room;

class Level74 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level74() : Room(74) {}

    std::vector<Clue> clues() const override {
        // A stapler lying on the floor of view c, on the way to the panel; the key opens a
        // locked cabinet beside the door.
        return {at(thing("room74_c.jpg", "stapler"), {186, 272, 88, 66}),
                withPlace(writing("room74_e.jpg", {}), {{85, 120, 80, 150}, "locked cabinet", {}})};
    }

  protected:
    void build() override {
        addViews(level74art::getMainRoom());
        addViews(level74art::getDoorOpen());
        auto puzzle = level74art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level74art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // Views c and d share a zone: one touch moves one view only.
        const Where cupboard = zone(20, 80, 120, 220);
        // clang-format off
        return {
            {1, "a", zone(180, 280, 135, 240), {}, sound, {hide("a"), show("b"), showItem("shirt")}},
            {2, "b", zone(5, 100, 100, 220), {selected("shirt")}, sound, {hide("b"), show("c"), useUp("shirt")}},
            {3, "c", cupboard, {}, sound, {hide("c"), show("d")}},
            {4, "d", cupboard, {}, sound, {hide("d"), show("e"), showItem("key")}},
            {5, "e", zone(80, 170, 115, 280), {selected("key")}, sound, {hide("e"), show("f"), useUp("key")}},
            {6, "f", zone(80, 160, 180, 245), {}, sound, {openPanel()}},
            {7, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("f"), show("g")}},
            {8, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {9, "g", zone(150, 300, 50, 300), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f", "g"}; }
};

REGISTER_ROOM(74, Level74);

} // namespace game
