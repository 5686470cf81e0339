// Room 61: a card shown large while selected, a panel of three tiles that each flip between
// black and a colour of their own, and a key found behind the panel that opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/two_state_tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level61art {

using namespace room;

// The panel's colours, in list order.
inline const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0},
                                                 {1, 1, 0}, {1, 1, 1}, {0, 1, 0}};

NamedViews getMainRoom() {
    return views(61, {{"a", "room_61_a.jpg"},
                      {"b", "room_61_b.jpg"},
                      {"c", "room_61_c.jpg"},
                      {"d", "room_61_d.jpg"},
                      {"e", "room_61_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(61, {{"f", "room_61_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"card", "card.png", 1}, {"key", "key.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    // Each tile flips between black and one colour of its own: red, green, yellow.
    p.addTile(flipColourTile(100, 180, colours, 1, 2));
    p.addTile(flipColourTile(165, 180, colours, 1, 6));
    p.addTile(flipColourTile(230, 180, colours, 1, 4));
    p.check = checkButton();
    p.puzzle.solution = {{1, 1}, {2, 6}, {3, 4}};
    p.puzzle.flag = puzzleFlagName(61);
    return p;
}

eng::NodePtr getCardZoom() {
    auto n = closeUp(61, "card.png", 150, 200);
    n->rotation = -90;
    return n;
}

} // namespace game::level61art

namespace game {

using namespace room;

class Level61 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level61() : Room(61) {}

    std::vector<Clue> clues() const override {
        Clue card = colours("card.png", solutionEntries(level61art::kColours, puzzle()));
        card.column = true; // read left to right once the close-up turns it
        return {card};
    }

  protected:
    void build() override {
        addViews(level61art::getMainRoom());
        addViews(level61art::getDoorOpen());
        auto puzzle = level61art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level61art::getBriefcase());
        // The card's close-up lies above everything, the bar included.
        add("cardZoom", level61art::getCardZoom());
        closeUpOf("card", "cardZoom");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(0, 75, 200, 310), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(20, 70, 240, 300), {}, sound, {showItem("card"), hide("b"), show("c")}},
            {3, "c", zone(0, 80, 100, 200), {}, sound, {openPanel()}},
            {4, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("c"), show("d")}},
            {5, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {6, "d", zone(15, 70, 100, 175), {}, sound, {hide("d"), show("e"), showItem("key")}},
            {7, "e", zone(70, 250, 70, 280), {selected("key")}, sound, {hide("e"), show("f"), useUp("key")}},
            {8, "f", zone(90, 250, 70, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel, its check button and the card's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(61, Level61);

} // namespace game
