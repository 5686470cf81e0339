// Room 99: one picture with two close-ups (bottles and a roulette table) switched by touching
// spots of the picture, and a two-digit panel captioned "Winner + Red".

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level99art.h"

namespace game {

using namespace room;

class Level99 : public Room {
  public:
    Level99() : Room(99) {}

    std::vector<std::pair<std::string, std::string>> clues() const override {
        return {{"roulette_zoomed.png",
                 "a roulette table seen close: the ball rests in the pocket of the number 10, "
                 "and a sign beside the wheel reads \"Winner: 10\""},
                {"bottles_zoomedin.png",
                 "a row of bottles of different colours, each with a number on its label: "
                 "green 3, blue 8, red 6, yellow 2"},
                {"room_99_a.jpg",
                 "a bar: a shelf of bottles on the left (x 0-80, y 150-290), a roulette table "
                 "in the middle (x 100-220, y 210-275) and a small panel on the right wall "
                 "(x 260-320, y 125-165)"}};
    }

  protected:
    void build() override {
        addViews(level99art::getMainRoom());
        addViews(level99art::getDoorOpen());
        add("bottlesZoom", level99art::getBottlesZoom());
        add("tableZoom", level99art::getTableZoom());
        auto puzzle = level99art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level99art::getBriefcase());
    }

    std::vector<Row> rows() override {
        const std::vector<Effect> closeBoth = {hide("bottlesZoom"), hide("tableZoom")};
        return {
            {1, "a", zone(0, 80, 150, 290), {}, sound, {hide("tableZoom"), show("bottlesZoom")}},
            {2, "a", zone(100, 220, 210, 275), {}, sound, {hide("bottlesZoom"), show("tableZoom")}},
            {3,
             "a",
             zone(260, 320, 125, 165),
             {},
             sound,
             {hide("bottlesZoom"), hide("tableZoom"), openPanel()}},
            {4, "a", zone(0, 320, 0, 100), {}, sound, closeBoth},
            {5, "a", zone(0, 320, 300, 420), {}, sound, closeBoth},
            {6,
             "check",
             anywhere,
             {flagTrue()},
             sound,
             {hide("bottlesZoom"), hide("tableZoom"), closePanel(), hide("a"), show("b")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "b", zone(120, 220, 80, 220), {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override {
        return {"a", "bottlesZoom", "tableZoom", "b", "panel", "check"};
    }
};

REGISTER_ROOM(99, Level99);

} // namespace game
