// Room 61: a card shown large while selected, a panel of three tiles that each flip between
// black and a colour of their own, and a key found behind the panel that opens the door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level61art.h"

namespace game {

using namespace room;

class Level61 : public Room {
  public:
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
        return {
            {1, "a", zone(0, 75, 200, 310), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(20, 70, 240, 300), {}, sound, {showItem("card"), hide("b"), show("c")}},
            {3, "c", zone(0, 80, 100, 200), {}, sound, {openPanel()}},
            {4, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("c"), show("d")}},
            {5, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {6, "d", zone(15, 70, 100, 175), {}, sound, {hide("d"), show("e"), showItem("key")}},
            {7,
             "e",
             zone(70, 250, 70, 280),
             {selected("key")},
             sound,
             {hide("e"), show("f"), useUp("key")}},
            {8, "f", zone(90, 250, 70, 270), {}, sound, {advance()}},
        };
    }

    // The panel, its check button and the card's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(61, Level61);

} // namespace game
