// Room 90: from the room to a seat number and on to a screen. The screen's first code, once
// right, gives way to a second one under the caption "Exit:", and that one opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level90art {

using namespace room;

const std::vector<std::string>& screenDigits() {
    static const std::vector<std::string> list = {"*", "1", "2", "3", "4", "5",
                                                  "6", "7", "8", "9", "0"};
    return list;
}

namespace {

const eng::Color kSilver{192.0 / 255, 192.0 / 255, 192.0 / 255};

// Tiles laid out in a row at y 90 from x 170, 30 apart; the group is then moved to its place.
Panel digitRow(int tiles, double dx, double dy, int puzzle) {
    Panel p;
    for (int k = 0; k < tiles; ++k)
        p.addTile(symbolTile(170 + 30 * k, 90, screenDigits(), 30, kSilver));
    p.group->x = dx;
    p.group->y = dy;
    p.group->visible = false;
    p.check = checkButton(160, 300);
    p.check->visible = false;
    p.puzzle.flag = puzzleFlagName(90, puzzle);
    return p;
}

} // namespace

NamedViews getMainRoom() {
    return views(90, {{"a", "room 90_a.jpg"}});
}
NamedViews getSeatNumber() {
    return views(90, {{"b", "room 90_b.jpg"}});
}
NamedViews getScreenOn() {
    return views(90, {{"d", "room 90_d.jpg"}});
}
NamedViews getDoorOpen() {
    return views(90, {{"e", "room 90_e.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getTextPadArt() {
    auto n = textpad(320, 225, 160, 240);
    n->visible = false;
    return n;
}

eng::NodePtr getExitCaption() {
    auto n = fixedText("Exit:", 160, 200, 30, kSilver);
    n->visible = false;
    return n;
}

// Four tiles at (120, 220) to (210, 220): 1 2 5 8.
Panel getPuzzle1forScreen() {
    Panel p = digitRow(4, -50, 130, 1);
    p.puzzle.solution = {{1, 2}, {2, 3}, {3, 6}, {4, 9}};
    return p;
}

// Three tiles at (130, 240) to (190, 240): 1 3 5.
Panel getPuzzle2forScreen() {
    Panel p = digitRow(3, -40, 150, 2);
    p.puzzle.solution = {{1, 2}, {2, 4}, {3, 6}};
    return p;
}

} // namespace game::level90art

namespace game {

using namespace room;

class Level90 : public Room {
  public:
    static constexpr int kPuzzles = 2;

    Level90() : Room(90) {}

    std::vector<Clue> clues() const override {
        // The seat's number plate and the exit sign carry the screen's two codes.
        auto number = [](const Panel& p) {
            std::string s;
            for (auto& d : solutionEntries(level90art::screenDigits(), p.puzzle))
                s += d;
            return s;
        };
        // The door stands right of the seat row and left of the screen, the same on every view.
        const ClueBox door{130, 122, 90, 150};
        return {withDoor(withPlace(writing("room 90_b.jpg",
                                           {"SEAT " + number(level90art::getPuzzle1forScreen())}),
                                   {{225, 150, 95, 70}, "screen off", {}}),
                         door),
                withDoor(withPlace(writing("room 90_a.jpg",
                                           {"EXIT " + number(level90art::getPuzzle2forScreen())}),
                                   {{75, 120, 50, 50}, "cinema seat", {}}),
                         door),
                withDoor(withPlace(writing("room 90_d.jpg", {"Seat number?"}),
                                   {{140, 60, 40, 40}, "power button", {}}),
                         door),
                withDoor(writing("room 90_e.jpg", {}), door)};
    }

  protected:
    void build() override {
        addViews(level90art::getMainRoom());
        // The bar lies just above the main view, beneath the other views.
        addBriefcase(level90art::getBriefcase());
        addViews(level90art::getSeatNumber());
        addViews(level90art::getScreenOn());
        addViews(level90art::getDoorOpen());
        add(kTextPad, level90art::getTextPadArt());
        auto first = level90art::getPuzzle1forScreen();
        auto second = level90art::getPuzzle2forScreen();
        add(kPuzzle1, first.group);
        add(kPuzzle2, second.group);
        add(kCheck1, first.check);
        add(kCheck2, second.check);
        addHomeKey();
        add(kCaption, level90art::getExitCaption());
        addPuzzle(bothPuzzles(first.puzzle, second.puzzle));
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(75, 125, 120, 170), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(225, 320, 150, 220), {}, sound, {hide("b"), show("d")}},
            // View d's button lies above the text pad, so it stays live while a puzzle is up.
            {3, "d", zone(140, 180, 60, 100), {}, sound, {show(kTextPad), show(kPuzzle1), show(kCheck1)}},
            {4, kCheck1, anywhere, {solved(1)}, sound, {hide(kPuzzle1), hide(kCheck1), show(kCaption), show(kPuzzle2), show(kCheck2)}},
            {5, kCheck1, anywhere, {unsolved(1)}, silent, {hide(kTextPad), show("d"), hide(kPuzzle1), hide(kCheck1)}},
            // View d stays shown; the exit view covers it.
            {6, kCheck2, anywhere, {solved(2)}, sound, {hide(kPuzzle2), hide(kCheck2), hide(kCaption), show("e"), hide(kTextPad)}},
            {7, kCheck2, anywhere, {unsolved(2)}, silent, {hide(kTextPad), show("d"), hide(kPuzzle2), hide(kCheck2), hide(kCaption)}},
            {8, "e", anywhere, {}, sound, {hideResetSet(), advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "d", "e", kPuzzle1, kPuzzle2, kCheck1, kCheck2, kTextPad, kCaption};
    }

  private:
    static constexpr const char* kTextPad = "textpad";
    static constexpr const char* kPuzzle1 = "puzzle1";
    static constexpr const char* kPuzzle2 = "puzzle2";
    static constexpr const char* kCheck1 = "check1";
    static constexpr const char* kCheck2 = "check2";
    static constexpr const char* kCaption = "caption";
    static constexpr int kFirstTiles = 4; // tiles 1-4 are the first puzzle's, 5-7 the second's

    static Condition solved(int puzzle) {
        std::string flag = puzzleFlagName(90, puzzle);
        return when(flag + " true", [flag](Room&) { return globals().flag(flag); });
    }
    static Condition unsolved(int puzzle) {
        std::string flag = puzzleFlagName(90, puzzle);
        return when(flag + " false", [flag](Room&) { return !globals().flag(flag); });
    }

    Effect hideResetSet() {
        return run([names = resetSet()](Room& r) {
            for (auto& n : names)
                r.setVisible(n, false);
        });
    }

    // The two puzzles' tiles step as one room's tiles, but each tap recomputes only the flag
    // of the tile's own puzzle.
    static Puzzle bothPuzzles(const Puzzle& first, const Puzzle& second) {
        Puzzle both;
        both.tiles = first.tiles;
        both.tiles.insert(both.tiles.end(), second.tiles.begin(), second.tiles.end());
        // Both solutions, as one list (the flags are computed below, puzzle by puzzle).
        both.solution = first.solution;
        for (auto s : second.solution)
            both.solution.push_back({s.tile + kFirstTiles, s.pos});
        both.afterStep = [first, second](Room& r, int tile) {
            const bool inFirst = tile <= kFirstTiles;
            const Puzzle& own = inFirst ? first : second;
            const int offset = inFirst ? 0 : kFirstTiles;
            bool solvedNow = true;
            for (auto& s : own.solution)
                if (r.tile(s.tile + offset).listPos != s.pos)
                    solvedNow = false;
            globals().flags[own.flag] = solvedNow;
        };
        return both;
    }
};

REGISTER_ROOM(90, Level90);

} // namespace game
