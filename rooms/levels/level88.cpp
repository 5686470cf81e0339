// Room 88: two jungle pictures that swap on any touch, and a letter panel reachable from both
// that spells the animals hiding in them.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level88art {

using namespace room;

NamedViews getMainRoom() {
    return views(88, {{"jungle-1copy", "jungle-1copy.jpg"}, {"jungle-2", "jungle-2.jpg"}});
}

NamedViews getDoorOpen() {
    return views(88, {{"jungle-3", "jungle-3.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Three letter tiles followed by a fixed "S".
Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {100, 140, 180})
        p.addTile(symbolTile(x, 200, letterList()));
    p.group->insert(fixedText("S", 220, 200));
    p.check = checkButton();
    // C A T S
    p.puzzle.solution = {{1, 4}, {2, 2}, {3, 21}};
    p.puzzle.flag = puzzleFlagName(88);
    return p;
}

} // namespace game::level88art

namespace game {

using namespace room;

class Level88 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level88() : Room(88) {}

    std::vector<Clue> clues() const override {
        // The sign asks who lives here; the other picture answers with things whose first
        // letters spell the word that the fixed last letter ends.
        return {withPlace(writing("jungle-1copy.jpg", {}),
                          {{235, 100, 50, 50}, "wooden sign", {"Who lives here?"}}),
                pictures("jungle-2.jpg", {"candle", "apple", "tree"})};
    }

  protected:
    void build() override {
        addViews(level88art::getMainRoom());
        addViews(level88art::getDoorOpen());
        auto puzzle = level88art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level88art::getBriefcase());
        counter(kCurrent) = kFirst;
    }

    // A touch on a jungle view flips it once: the view it shows is not offered the same touch.
    std::vector<Row> rows() override {
        const Where sign = zone(235, 285, 100, 150);
        const Where picture = zone(0, 320, 0, 420);
        // clang-format off
        return {
            {1, kJungle1, sign, {}, sound, {openPanel()}},
            {2, kJungle1, picture, {}, sound, {setCounter(kCurrent, kSecond), hide(kJungle1), show(kJungle2)}},
            {3, kJungle2, sign, {}, sound, {openPanel()}},
            {4, kJungle2, picture, {}, sound, {setCounter(kCurrent, kFirst), hide(kJungle2), show(kJungle1)}},
            {5, "check", anywhere, {flagTrue()}, sound, {closePanel(), hideCurrent(), show(kExit)}},
            {6, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {7, kExit, zone(120, 200, 45, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key, and so does the
    // current view.
    std::vector<std::string> resetSet() override { return {kJungle1, kJungle2, kExit}; }

    std::string exitPicture() override { return kExit; }

  private:
    static constexpr const char* kJungle1 = "jungle-1copy";
    static constexpr const char* kJungle2 = "jungle-2";
    static constexpr const char* kExit = "jungle-3";
    static constexpr const char* kCurrent = "current view";
    static constexpr int kFirst = 1, kSecond = 2;

    // Hides whichever jungle view was shown last by a flip.
    static Effect hideCurrent() {
        return run([](Room& r) {
            r.setVisible(r.counter(kCurrent) == kFirst ? kJungle1 : kJungle2, false);
        });
    }
};

REGISTER_ROOM(88, Level88);

} // namespace game
