// Room 54: a board with three bars opens from the room; each tap turns a bar an eighth of a
// turn, and the board's own check button opens the door once the bars are set right.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level54art {

using namespace room;

NamedViews getMainRoom() {
    return views(54, {{"a", "room_54_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(54, {{"b", "room_54_b.jpg"}});
}

Panel getPuzzle() {
    const int entries = 4;
    const double step = 45;
    auto bar = [&](double w, double x, double y) {
        auto r = eng::newRect(x, y, w, 30);
        r->fill = kWhite;
        return rotationTile(r, entries, step);
    };
    Panel p;
    p.group->insert(eng::newImage("assets/rooms/room54/backboard.png", 283, 310, 160, 180));
    p.addTile(bar(100, 80, 90));
    p.addTile(bar(100, 240, 90));
    p.addTile(bar(130, 160, 250));
    p.check = checkButton(160, 150);
    p.puzzle.solution = {{1, 2}, {2, 4}, {3, 3}};
    p.puzzle.flag = puzzleFlagName(54);
    return p;
}

} // namespace game::level54art

namespace game {

using namespace room;

class Level54 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level54() : Room(54) {}

    std::vector<Clue> clues() const override {
        // The three bars sketched as the board lays them out, turned as they must be.
        return {turns("room_54_a.jpg", "bar", solutionTurns(puzzle(), 45))};
    }

  protected:
    void build() override {
        addViews(level54art::getMainRoom());
        addViews(level54art::getDoorOpen());
        auto board = level54art::getPuzzle();
        addPanel(board.group, board.check);
        addPuzzle(board.puzzle);
        addHomeKey();
        addBriefcase({});
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(240, 300, 100, 170), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("a"), show("b")}},
            {3, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {4, "b", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

REGISTER_ROOM(54, Level54);

} // namespace game
