// Room 65: a screwdriver opens the way to a ticket, shown large while selected, which names the
// column letter and the two-digit row to enter on the panel.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level65art.h"

namespace game {

using namespace room;

class Level65 : public Room {
  public:
    Level65() : Room(65) {}

    std::vector<Clue> clues() const override {
        auto entry = [&](int tile, const std::vector<std::string>& list) {
            return list.at(static_cast<std::size_t>(puzzle().solution.at(tile - 1).pos - 1));
        };
        return {writing("ticket.png", {"COL " + entry(1, letterList()),
                                       "ROW " + entry(2, digitList()) + entry(3, digitList())})};
    }

  protected:
    void build() override {
        addViews(level65art::getMainRoom());
        addViews(level65art::getDoorOpen());
        auto puzzle = level65art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level65art::getBriefcase());
        // The ticket's close-up lies above everything; the tiles beneath it still take taps.
        add("ticketZoom", level65art::getTicketZoom());
        closeUpOf("ticket", "ticketZoom");
    }

    std::vector<Row> rows() override {
        return {
            {1, "a", zone(0, 80, 200, 300), {}, sound, {hide("a"), show("b")}},
            {2,
             "b",
             zone(0, 100, 265, 320),
             {},
             sound,
             {showItem("screwDriver"), hide("b"), show("c")}},
            {3,
             "c",
             zone(0, 80, 90, 185),
             {selected("screwDriver")},
             sound,
             {hide("c"), show("d"), useUp("screwDriver")}},
            {4, "d", zone(0, 70, 125, 175), {}, sound, {hide("d"), show("e"), showItem("ticket")}},
            {5, "e", zone(250, 320, 100, 180), {}, sound, {openPanel()}},
            {6, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("e"), show("f")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "f", zone(70, 245, 60, 270), {}, sound, {advance()}},
        };
    }

    // The panel, its check button and the ticket's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(65, Level65);

} // namespace game
