// Room 64: a paper shown large while selected, and a panel of four light bulbs. Only the lower
// left bulb may be lit, and bulb b2 must have been switched on and off again.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/two_state_tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level64art {

using namespace room;

namespace {
const std::string kFolder = "assets/rooms/room64/";
} // namespace

NamedViews getMainRoom() {
    return views(64, {{"a", "room_64_a.jpg"}, {"b", "room_64_b.jpg"}, {"c", "room_64_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(64, {{"d", "room_64_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1}};
}

Panel getPuzzle() {
    auto bulb = [](double x, double y) {
        return switchTile(kFolder + "bulb_off.png", kFolder + "bulb_on.png", 70, 85, x, y);
    };
    Panel p;
    p.group->insert(textpad(250, 300, 160, 220));
    p.addTile(bulb(105, 150));
    p.addTile(bulb(210, 150));
    p.addTile(bulb(105, 235));
    p.addTile(bulb(210, 235));
    p.check = checkButton(160, 315);
    p.puzzle.flag = puzzleFlagName(64);
    return p;
}

eng::NodePtr getPaperZoom() {
    return closeUp(64, "paper.png", 150, 200);
}

} // namespace game::level64art

namespace game {

using namespace room;

class Level64 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level64() : Room(64) {}

    std::vector<Clue> clues() const override {
        // b2 lit alone, then b3 lit alone: b2 goes on and off again before b3 stays lit.
        return {lamps("paper.png", 2, 2, {0, 1, 0, 0, 0, 0, 1, 0})};
    }

  protected:
    void build() override {
        addViews(level64art::getMainRoom());
        auto puzzle = level64art::getPuzzle();
        puzzle.puzzle.afterStep = [](Room& r, int bulb) {
            if (bulb == kB2)
                countSwitch(r);
        };
        puzzle.puzzle.solved = [](Room& r) { return solved(r); };
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        // The exit view lies above the panel.
        addViews(level64art::getDoorOpen());
        addHomeKey();
        addBriefcase(level64art::getBriefcase());
        add("paperZoom", level64art::getPaperZoom());
        closeUpOf("paper", "paperZoom");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(15, 75, 170, 230), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(30, 75, 180, 235), {}, sound, {hide("b"), show("c"), showItem("paper")}},
            {3, "c", zone(230, 300, 125, 180), {}, sound, {hide("paperZoom"), deselect("paper"), openPanel()}},
            // View c stays shown beneath the exit view.
            {4, "check", anywhere, {flagTrue()}, sound, {closePanel(), show("d")}},
            {5, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {6, "d", zone(100, 210, 70, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel, its check button and the paper's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d"}; }

  private:
    static constexpr int kB1 = 1, kB2 = 2, kB3 = 3, kB4 = 4;
    static constexpr int kOff = 1, kOn = 2;

    static int& switches(Room& r) { return r.counter("b2 switches"); }

    // Switching b2 on sets the counter to 1, switching it off adds 1.
    static void countSwitch(Room& r) {
        if (r.tile(kB2).listPos == kOn)
            switches(r) = 1;
        else
            switches(r) += 1;
    }

    static bool solved(Room& r) {
        return r.tile(kB1).listPos == kOff && r.tile(kB2).listPos == kOff &&
               r.tile(kB3).listPos == kOn && r.tile(kB4).listPos == kOff && switches(r) == 2;
    }
};

REGISTER_ROOM(64, Level64);

} // namespace game
