// Room 53: four fans lying on the only view turn an eighth of a turn per tap; with all four
// turned right, a touch in one of two areas of the view opens the door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level53art.h"

namespace game {

using namespace room;

class Level53 : public Room {
  public:
    Level53() : Room(53) {}

    std::vector<Clue> clues() const override {
        // Four fans sketched on the wall, each turned as its tile must be.
        return {turns("room 53_a.jpg", "fan", solutionTurns(puzzle(), 45))};
    }

  protected:
    void build() override {
        addViews(level53art::getMainRoom());
        addViews(level53art::getDoorOpen());
        // The fans lie above the exit view and stay there, tappable, once the door is open.
        auto fans = level53art::getPuzzle();
        addTiles("fan", fans.group, fans.puzzle);
        addHomeKey();
        addBriefcase({});
    }

    std::vector<Row> rows() override {
        return {
            {1,
             "a",
             zones({{70, 250, 50, 275}, {270, 320, 100, 200}}),
             {flagTrue()},
             sound,
             {show("b"), hide("a")}},
            {2, "b", anywhere, {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "fan1", "fan2", "fan3", "fan4"};
    }
};

REGISTER_ROOM(53, Level53);

} // namespace game
