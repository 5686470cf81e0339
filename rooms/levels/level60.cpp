// Room 60: a chain of six views where a sack and then a watering can are found and used, and a
// three-tile colour panel on the last view opens the door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level60art.h"

namespace game {

using namespace room;

class Level60 : public Room {
  public:
    Level60() : Room(60) {}

    std::vector<Clue> clues() const override {
        Clue flag = colours("room_60_e.jpg", solutionEntries(level60art::kColours, puzzle()));
        flag.stripes = true;
        return {flag};
    }

  protected:
    void build() override {
        addViews(level60art::getMainRoom());
        addViews(level60art::getDoorOpen());
        auto puzzle = level60art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level60art::getBriefcase());
    }

    std::vector<Row> rows() override {
        const Where plantSpot = zone(240, 320, 225, 275);
        return {
            {1, "a", zone(20, 70, 170, 275), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(20, 75, 190, 250), {}, sound, {hide("b"), show("c"), showItem("sack")}},
            {3, "c", plantSpot, {selected("sack")}, sound, {hide("c"), show("d"), useUp("sack")}},
            {4,
             "d",
             zone(30, 140, 250, 350),
             {},
             sound,
             {hide("d"), show("e"), showItem("watercan")}},
            {5,
             "e",
             plantSpot,
             {selected("watercan")},
             sound,
             {hide("e"), show("f"), useUp("watercan")}},
            {6, "f", zone(250, 320, 120, 175), {}, sound, {openPanel()}},
            {7, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("f"), show("g")}},
            {8, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {9, "g", zone(90, 250, 50, 270), {}, sound, {advance()}},
        };
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f", "g"}; }
};

REGISTER_ROOM(60, Level60);

} // namespace game
