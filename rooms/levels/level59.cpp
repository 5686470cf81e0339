// Room 59: a panel of three tiles, each stepping through five pictures; the right three and the
// check button open the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level59art {

using namespace room;

// The picture panel: three black tiles, each with five pictures lying on it.
// The pictures each tile steps through after its blank first entry.
inline const std::vector<std::string> kPictures = {"apple", "banana", "bottle", "juice2", "tree"};

NamedViews getMainRoom() {
    return views(59, {{"a", "room_59_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(59, {{"b", "room_59_b.jpg"}});
}

Panel getPuzzle() {
    std::vector<std::string> pictures;
    for (auto& f : kPictures)
        pictures.push_back("assets/rooms/room59/" + f + ".png");
    auto tile = [&](double x) {
        return pictureTile(roundTile(x, 190, {0, 0, 0}), pictures, 50, 50);
    };
    Panel p;
    p.group->insert(standardTextpad());
    p.addPictureTiles({tile(90), tile(160), tile(230)});
    p.check = checkButton();
    p.puzzle.solution = {{1, 6}, {2, 5}, {3, 4}};
    p.puzzle.flag = puzzleFlagName(59);
    return p;
}

} // namespace game::level59art

namespace game {

using namespace room;

class Level59 : public Room {
  public:
    static constexpr int kPuzzles = 1;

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
        // clang-format off
        return {
            {1, "a", zone(220, 280, 120, 180), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("a"), show("b")}},
            {3, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {4, "b", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

REGISTER_ROOM(59, Level59);

} // namespace game
