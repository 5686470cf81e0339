// Room 56: three views reached through one low spot, three items that cannot be selected, and
// four digits written on the walls, three of which step when tapped.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level56art.h"

namespace game {

using namespace room;

class Level56 : public Room {
  public:
    Level56() : Room(56) {}

    std::vector<Clue> clues() const override {
        // Four dice lying in a row on the floor: the wall digits from left to right.
        return {at(counts("room_56_c.jpg", "die", {4, 2, 3, 1}), {88, 282, 144, 34})};
    }

  protected:
    void build() override {
        addViews(level56art::getMainRoom());
        // The digits lie on the room itself, over views a to c, shown from the start.
        auto digits = level56art::getPuzzle();
        add("digits", digits.group);
        addPuzzle(digits.puzzle);
        addViews(level56art::getDoorOpen());
        addHomeKey();
        addBriefcase(level56art::getBriefcase());
    }

    std::vector<Row> rows() override {
        const Where lowRight = zone(200, 280, 275, 350);
        return {
            {1, "a", lowRight, {}, sound, {hide("a"), show("b")}},
            {2,
             "b",
             lowRight,
             {},
             sound,
             {hide("b"), show("c"), showItem("pen"), showItem("speaker"), showItem("hearingAid")}},
            {3, "c", zone(75, 250, 70, 260), {flagTrue()}, sound, {hide("c"), show("d")}},
            {4, "d", zone(100, 210, 70, 250), {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d"}; }
};

REGISTER_ROOM(56, Level56);

} // namespace game
