// Room 99: one picture with two close-ups (bottles and a roulette table) switched by touching
// spots of the picture, and a two-digit panel captioned "Winner + Red".

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level99art {

using namespace room;

NamedViews getMainRoom() {
    return views(99, {{"a", "room_99_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(99, {{"b", "room_99_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getBottlesZoom() {
    return closeUp(99, "bottles_zoomedin.png", 350, 200);
}
eng::NodePtr getTableZoom() {
    return closeUp(99, "roulette_zoomed.png", 350, 200);
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    // The left tile is added first and so becomes tile 1, the first digit of the answer.
    p.addTile(symbolTile(135, 215, digitList()));
    p.addTile(symbolTile(185, 215, digitList()));
    // The caption lies above the tiles and takes no taps.
    p.group->insert(eng::newText("Winner + Red", 160, 160, 33));
    p.check = checkButton();
    // The second number of each pair is a place in digitList(), counted from 1, not the digit
    // itself.
    p.puzzle.solution = {{1, 3}, {2, 8}};
    p.puzzle.flag = puzzleFlagName(99);
    return p;
}

} // namespace game::level99art

namespace game {

using namespace room;

// Play runs from the close-ups, which give the two numbers, to the panel that takes their sum. The
// check button then either swaps view a for view b, whose door leads on, or just closes the panel
// for another try.
class Level99 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level99() : Room(99) {}

    std::vector<Clue> clues() const override {
        Clue bottles =
            colours("bottles_zoomedin.png", {{0, 0.7, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}});
        // Texts follow the order of the colours above: red, {1, 0, 0}, is third and so is "6".
        // With the winner 10 from the roulette table, "Winner + Red" is 10 + 6 = 16.
        bottles.worldText = {"3", "8", "6", "2"};
        Clue bar = writing("room_99_a.jpg", {});
        // Places are x, y, width, height, while the zones in rows() are x from, x to, y from, y
        // to. The bottles' {0, 150, 80, 140} is thus zone(0, 80, 150, 290); change both together.
        bar.places = {{{0, 150, 80, 140}, "bottles", {}},
                      {{100, 210, 120, 65}, "roulette", {}},
                      {{260, 125, 60, 40}, "panel", {}}};
        return {withText(thing("roulette_zoomed.png", "roulette"), {"Winner: 10"}), bottles, bar};
    }

  protected:
    void build() override {
        addViews(level99art::getMainRoom());
        addViews(level99art::getDoorOpen());
        // What is added later lies above what came before, so the close-ups cover the views and
        // the panel covers the close-ups.
        add("bottlesZoom", level99art::getBottlesZoom());
        add("tableZoom", level99art::getTableZoom());
        auto puzzle = level99art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level99art::getBriefcase());
    }

    // Rows 1 and 2 each hide the other close-up before showing their own, so the two are not up
    // together, and row 3 clears both before the panel opens.
    std::vector<Row> rows() override {
        // Hiding both spares rows 4 and 5 a condition on which one is up. They cover the bands up
        // to y 100 and from y 300; a touch between them and outside the three spots, such as (240,
        // 180), matches no row and leaves a close-up standing.
        const std::vector<Effect> closeBoth = {hide("bottlesZoom"), hide("tableZoom")};
        // clang-format off
        return {
            {1, "a", zone(0, 80, 150, 290), {}, sound, {hide("tableZoom"), show("bottlesZoom")}},
            {2, "a", zone(100, 220, 210, 275), {}, sound, {hide("bottlesZoom"), show("tableZoom")}},
            {3, "a", zone(260, 320, 125, 165), {}, sound, {hide("bottlesZoom"), hide("tableZoom"), openPanel()}},
            {4, "a", zone(0, 320, 0, 100), {}, sound, closeBoth},
            {5, "a", zone(0, 320, 300, 420), {}, sound, closeBoth},
            {6, "check", anywhere, {flagTrue()}, sound, {hide("bottlesZoom"), hide("tableZoom"), closePanel(), hide("a"), show("b")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "b", zone(120, 220, 80, 220), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The back key acts on what is named here, so the close-ups, the panel and its check button
    // are listed beside the views.
    std::vector<std::string> resetSet() override {
        return {"a", "bottlesZoom", "tableZoom", "b", "panel", "check"};
    }
};

REGISTER_ROOM(99, Level99);

} // namespace game
