// Room 95: one picture and a five-letter panel captioned "SOFA".

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level95art {

using namespace room;

NamedViews getMainRoom() {
    return views(95, {{"a", "room_95_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(95, {{"b", "room_95_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {80, 120, 160, 200, 240})
        p.addTile(symbolTile(x, 220, letterList()));
    // The caption lies above the tiles and takes no taps.
    p.group->insert(eng::newText("SOFA", 160, 165, 33));
    p.check = checkButton();
    p.puzzle.solution = {{1, 21}, {2, 10}, {3, 8}, {4, 6}, {5, 19}};
    p.puzzle.flag = puzzleFlagName(95);
    return p;
}

} // namespace game::level95art

namespace game {

using namespace room;

class Level95 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level95() : Room(95) {}

    std::vector<Clue> clues() const override {
        // What lies on the sofa is the word the panel under "SOFA" wants.
        return {at(thing("room_95_a.jpg", "sofa"), {4, 180, 120, 100}),
                at(thing("room_95_a.jpg", "tiger"), {24, 175, 80, 80}),
                withPlace(writing("room_95_a.jpg", {}), {{250, 100, 70, 70}, "panel", {}})};
    }

  protected:
    void build() override {
        addViews(level95art::getMainRoom());
        addViews(level95art::getDoorOpen());
        auto puzzle = level95art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level95art::getBriefcase());
    }

    std::string exitPicture() override { return "b"; }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(250, 320, 100, 170), {}, sound, {openPanel()}},
            {2, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("a"), show("b")}},
            {3, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {4, "b", zone(100, 225, 40, 275), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

REGISTER_ROOM(95, Level95);

} // namespace game
