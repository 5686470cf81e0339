// Room 59: a panel of three tiles, each stepping through five pictures; the right three and the
// check button open the door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level59art.h"

namespace game {

using namespace room;

class Level59 : public Room {
  public:
    Level59() : Room(59) {}

    std::vector<Clue> clues() const override {
        std::vector<std::string> entries = {""}; // entry 1 shows no picture
        entries.insert(entries.end(), level59art::kPictures.begin(), level59art::kPictures.end());
        return {pictures("room_59_a.jpg", solutionEntries(entries, puzzle()))};
    }

  protected:
    void build() override {
        addViews(level59art::getMainRoom());
        addViews(level59art::getDoorOpen());
        auto puzzle = level59art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase({});
    }

    std::vector<Row> rows() override {
        return {
            {1, "a", zone(220, 280, 120, 180), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("a"), show("b")}},
            {3, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {4, "b", anywhere, {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

REGISTER_ROOM(59, Level59);

} // namespace game
