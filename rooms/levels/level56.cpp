// Room 56: three views reached through one low spot, three items that cannot be selected, and
// four digits written on the walls, three of which step when tapped.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level56art {

using namespace room;

NamedViews getMainRoom() {
    return views(56, {{"a", "room_56_a.jpg"}, {"b", "room_56_b.jpg"}, {"c", "room_56_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(56, {{"d", "room_56_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"pen", "Pen.png", 1, 40, 40, ItemKind::Inert},
            {"speaker", "speaker.png", 2, 40, 40, ItemKind::Inert},
            {"hearingAid", "hearing_aid.png", 4, 40, 40, ItemKind::Inert}};
}

Panel getPuzzle() {
    const std::vector<std::string> digits = {"1", "2", "3", "4"};
    const eng::Color black{0, 0, 0};
    auto digit = [&](double x, double y) { return symbolTile(x, y, digits, 25, black); };
    Panel p;
    p.addTile(digit(283, 113));
    p.addTile(fixedTile(digit(211, 24), 3));
    p.addTile(digit(107, 24));
    p.addTile(digit(38, 109));
    p.puzzle.solution = {{1, 1}, {3, 2}, {4, 4}};
    p.puzzle.flag = puzzleFlagName(56);
    return p;
}

} // namespace game::level56art

namespace game {

using namespace room;

class Level56 : public Room {
  public:
    static constexpr int kPuzzles = 1;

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
        // clang-format off
        return {
            {1, "a", lowRight, {}, sound, {hide("a"), show("b")}},
            {2, "b", lowRight, {}, sound, {hide("b"), show("c"), showItem("pen"), showItem("speaker"), showItem("hearingAid")}},
            {3, "c", zone(75, 250, 70, 260), {flagTrue()}, sound, {hide("c"), show("d")}},
            {4, "d", zone(100, 210, 70, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d"}; }
};

REGISTER_ROOM(56, Level56);

} // namespace game
