// Room 54: a board with three bars opens from the room; each tap turns a bar an eighth of a
// turn, and the board's own check button opens the door once the bars are set right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level54art.h"

namespace game {

using namespace room;

class Level54 : public Room {
  public:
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
        return {
            {1, "a", zone(240, 300, 100, 170), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("a"), show("b")}},
            {3, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {4, "b", anywhere, {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

REGISTER_ROOM(54, Level54);

} // namespace game
