// Room 65: a screwdriver opens the way to a ticket, shown large while selected, which names the
// column letter and the two-digit row to enter on the panel.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level65art {

using namespace room;

NamedViews getMainRoom() {
    return views(65, {{"a", "room_65_a.jpg"},
                      {"b", "room_65_b.jpg"},
                      {"c", "room_65_c.jpg"},
                      {"d", "room_65_d.jpg"},
                      {"e", "room_65_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(65, {{"f", "room_65_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"screwDriver", "screwdriver.png", 1}, {"ticket", "ticket.png", 2}};
}

Panel getPuzzle() {
    constexpr double line1 = 170, line2 = 230;
    Panel p;
    p.group->insert(standardTextpad());
    p.addTile(symbolTile(175, line1, letterList()));
    p.addTile(symbolTile(175, line2, digitList()));
    p.addTile(symbolTile(200, line2, digitList()));
    // The fixed texts lie above the tiles.
    p.group->insert(fixedText("\"Col: ", 130, line1));
    p.group->insert(fixedText("\"", 200, line1));
    p.group->insert(fixedText("\"Row: ", 120, line2));
    p.group->insert(fixedText("\"", 225, line2));
    p.check = checkButton();
    p.puzzle.solution = {{1, 20}, {2, 5}, {3, 6}};
    p.puzzle.flag = puzzleFlagName(65);
    return p;
}

eng::NodePtr getTicketZoom() {
    return closeUp(65, "ticket.png", 300, 200);
}

} // namespace game::level65art

namespace game {

using namespace room;

class Level65 : public Room {
  public:
    static constexpr int kPuzzles = 1;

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
        // clang-format off
        return {
            {1, "a", zone(0, 80, 200, 300), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(0, 100, 265, 320), {}, sound, {showItem("screwDriver"), hide("b"), show("c")}},
            {3, "c", zone(0, 80, 90, 185), {selected("screwDriver")}, sound, {hide("c"), show("d"), useUp("screwDriver")}},
            {4, "d", zone(0, 70, 125, 175), {}, sound, {hide("d"), show("e"), showItem("ticket")}},
            {5, "e", zone(250, 320, 100, 180), {}, sound, {openPanel()}},
            {6, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("e"), show("f")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "f", zone(70, 245, 60, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel, its check button and the ticket's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(65, Level65);

} // namespace game
