// Room 96: two pictures that swap on any touch, and a panel that spells a seven-letter word
// with three fixed letters and four letter tiles.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level96art {

using namespace room;

// The two pictures between which the player flips, and the one shown first (the current
// view at start).
struct MainRoom {
    room::NamedViews views;
    std::string currentView;
};

MainRoom getMainRoom() {
    return {views(96, {{"a", "room_96_a.jpg"}, {"b", "room_96_b.jpg"}}), "a"};
}

NamedViews getDoorOpen() {
    return views(96, {{"c", "room_96_c.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {100, 130, 190, 220})
        p.addTile(symbolTile(x, 200, letterList()));
    // The fixed letters of the word, in the default text colour; they take no taps.
    p.group->insert(eng::newText("P", 70, 200, 33));
    p.group->insert(eng::newText("T", 160, 200, 33));
    p.group->insert(eng::newText("N", 250, 200, 33));
    p.check = checkButton();
    p.puzzle.solution = {{1, 19}, {2, 16}, {3, 6}, {4, 10}};
    p.puzzle.flag = puzzleFlagName(96);
    return p;
}

} // namespace game::level96art

namespace game {

using namespace room;

class Level96 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level96() : Room(96) {}

    std::vector<Clue> clues() const override {
        return {// Weights on the floor of one side, what builds the muscle for them on the other.
                at(thing("room_96_a.jpg", "dumbbell"), {14, 214, 110, 64}),
                withPlace(writing("room_96_a.jpg", {}), {{250, 100, 70, 70}, "panel", {}}),
                pictures("room_96_b.jpg", {"steak", "egg", "fish"}),
                withPlace(writing("room_96_b.jpg", {}), {{250, 100, 70, 70}, "panel", {}})};
    }

  protected:
    void build() override {
        auto main = level96art::getMainRoom();
        currentView_ = main.currentView;
        addViews(main.views);
        addViews(level96art::getDoorOpen());
        auto puzzle = level96art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level96art::getBriefcase());
    }

    std::string exitPicture() override { return "c"; }

    std::vector<Row> rows() override {
        const Where panelSpot = zone(250, 320, 100, 170);
        const Where everywhere = zone(0, 320, 0, 420);
        // clang-format off
        return {
            {1, "a", panelSpot, {}, sound, {openPanel()}},
            {2, "a", everywhere, {}, sound, {makeCurrent("b"), hide("a"), show("b")}},
            {3, "b", panelSpot, {}, sound, {openPanel()}},
            {4, "b", everywhere, {}, sound, {makeCurrent("a"), hide("b"), show("a")}},
            {5, "check", anywhere, {flagTrue()}, sound, {closePanel(), hideCurrentView(), show("c")}},
            {6, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {7, "c", zone(110, 210, 85, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c"}; }

  private:
    // The one of a and b shown last; the back key leaves it as it is.
    std::string currentView_;

    Effect makeCurrent(const std::string& view) {
        return run([this, view](Room&) { currentView_ = view; });
    }
    Effect hideCurrentView() {
        return run([this](Room& r) { r.setVisible(currentView_, false); });
    }
};

REGISTER_ROOM(96, Level96);

} // namespace game
