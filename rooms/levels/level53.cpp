// Room 53: four fans lying on the only view turn an eighth of a turn per tap; with all four
// turned right, a touch in one of two areas of the view opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level53art {

using namespace room;

NamedViews getMainRoom() {
    return views(53, {{"a", "room 53_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(53, {{"b", "room 53_b.jpg"}});
}

Panel getPuzzle() {
    const int eighths = 8;
    const double step = 45;
    auto fan = [&](double x, double y) {
        return rotationTile(eng::newImage("assets/rooms/room53/fan_wings.png", 100, 100, x, y),
                            eighths, step);
    };
    Panel p;
    p.addTile(fan(50, 250));
    p.addTile(fan(120, 300));
    p.addTile(fan(195, 250));
    p.addTile(fan(270, 300));
    p.puzzle.solution = {{1, 6}, {2, 3}, {3, 7}, {4, 4}};
    p.puzzle.flag = puzzleFlagName(53);
    return p;
}

} // namespace game::level53art

namespace game {

using namespace room;

class Level53 : public Room {
  public:
    static constexpr int kPuzzles = 1;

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
        // clang-format off
        return {
            {1, "a", zones({{70, 250, 50, 275}, {270, 320, 100, 200}}), {flagTrue()}, sound, {show("b"), hide("a")}},
            {2, "b", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "fan1", "fan2", "fan3", "fan4"};
    }
};

REGISTER_ROOM(53, Level53);

} // namespace game
