// Room 83: a rainbow and a letter panel that must spell the colour it is missing.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level83art {

using namespace room;

NamedViews getMainRoom() {
    return views(83, {{"rainbow-1 copy", "rainbow-1 copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(83, {{"rainbow-2", "rainbow-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// A fixed "I", then five letter tiles: the word the rainbow asks for.
Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    p.group->insert(fixedText("I", 72, 205));
    for (double x : {107, 142, 177, 212, 247})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton();
    // I N D I G O
    p.puzzle.solution = {{1, 15}, {2, 5}, {3, 10}, {4, 8}, {5, 16}};
    p.puzzle.flag = puzzleFlagName(83);
    return p;
}

} // namespace game::level83art

namespace game {

using namespace room;

class Level83 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level83() : Room(83) {}

    std::vector<Clue> clues() const override {
        Clue bands = colours("rainbow-1 copy.jpg", {{1, 0, 0},
                                                    {1, 0.5, 0},
                                                    {1, 1, 0},
                                                    {0, 0.7, 0},
                                                    {0, 0, 1},
                                                    {0.97, 0.97, 0.95},
                                                    {0.55, 0, 0.8}});
        bands.column = bands.stripes = true;
        bands.worldText = {"RED", "ORANGE", "YELLOW", "GREEN", "BLUE", "I _ _ _ _ _", "VIOLET"};
        return {withPlace(bands, {{250, 100, 70, 70}, "letter box", {}})};
    }

  protected:
    void build() override {
        addViews(level83art::getMainRoom());
        addViews(level83art::getDoorOpen());
        auto puzzle = level83art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level83art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "rainbow-1 copy", zone(250, 320, 100, 170), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("rainbow-1 copy"), show("rainbow-2")}},
            {3, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {4, "rainbow-2", zone(100, 225, 40, 275), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"rainbow-1 copy", "rainbow-2"}; }
};

REGISTER_ROOM(83, Level83);

} // namespace game
