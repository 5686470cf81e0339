// Fixed tiles, picture-tile panels, grid cells and placing an item where a touch ended.

#include "game/item_data.h"
#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;

namespace {

// Each cell is its bounds, x before y, and then its centre. The strip from x 20 to 22 belongs to
// neither cell.
const std::vector<Cell> kCells = {{{0, 20, 0, 20}, {10, 10}}, {{22, 42, 0, 20}, {32, 10}}};

// Two digit tiles on the view (the second fixed at entry 3), a two-tile picture panel opened
// from the view, and an item that a touch on the view puts into the cell under the finger.
class Devices : public Room {
  public:
    Devices() : Room(904) {}

  protected:
    void build() override {
        addViews(views(904, {{"a", "a.jpg"}}));
        Panel digits;
        digits.addTile(symbolTile(100, 300, {"1", "2", "3"}));
        digits.addTile(fixedTile(symbolTile(200, 300, {"1", "2", "3"}), 3));
        digits.puzzle.solution = {{1, 2}};
        add("digits", digits.group);
        Panel pictures;
        // Three list entries serve two pictures because entry 1 shows none: entry 2 shows p.png
        // and entry 3 shows q.png.
        pictures.addPictureTiles(
            {pictureTile(roundTile(100, 200, {0, 0, 0}), {"p.png", "q.png"}, 50, 50),
             pictureTile(roundTile(200, 200, {0, 0, 0}), {"p.png", "q.png"}, 50, 50)});
        // One puzzle: tiles 1 and 2 are the digits, 3 and 4 the picture tiles.
        pictures.puzzle.tiles.insert(pictures.puzzle.tiles.begin(), digits.puzzle.tiles.begin(),
                                     digits.puzzle.tiles.end());
        // Each pair is a tile number and the entry it must stand at: digit tile 1 at entry 2, and
        // tile 3, the first picture tile, at entry 3.
        pictures.puzzle.solution = {{1, 2}, {3, 3}};
        pictures.puzzle.flag = game::puzzleFlagName(904);
        add("panel", pictures.group);
        addPuzzle(pictures.puzzle);
        addHomeKey();
        addBriefcase({{"gem", "gem.png", 1}});
    }
    std::vector<Row> rows() override {
        return {{1, "a", anywhere, {selected("gem")}, silent, {run([](Room& r) {
                     // Cells are numbered from 1 and 0 means none, so the result serves as the
                     // condition and needs the minus 1 as an index. A touch at (35, 5) gives cell
                     // 2, kCells[1], and the gem goes to (32, 10).
                     if (int cell = cellAt(kCells, r.touchPoint())) {
                         r.putAt("gem", kCells[cell - 1].centre, 20, 20);
                         // Drops only the highlight. The gem stays selected, so this row's
                         // requirement still holds and the next touch on the view can move it
                         // again.
                         r.setHighlight("gem", false);
                     } else {
                         r.putInSlot("gem");
                     }
                 })}}};
    }
    std::vector<std::string> resetSet() override { return {"a"}; }
};

class TilesAndCells : public RoomTest {};

} // namespace

TEST_F(TilesAndCells, CellsAreOpenAndTheGapsBetweenThemBelongToNone) {
    struct Case {
        eng::Point p;
        int cell;
    } cases[] = {{{10, 10}, 1}, {{41.9, 19.9}, 2}, {{21, 10}, 0}, {{20, 10}, 0},
                 {{22, 10}, 0}, {{10, 0}, 0},      {{50, 10}, 0}};
    for (auto& c : cases)
        EXPECT_EQ(cellAt(kCells, c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST_F(TilesAndCells, AFixedTileShowsItsEntryAndTakesNoTaps) {
    auto& r = enter<Devices>("level904", 904);
    eng::Node& fixed = *r.tile(2).node.lock();
    EXPECT_EQ(fixed.text, "3");
    EXPECT_FALSE(fixed.hasTapHandlers());
    touch(200, 300);
    EXPECT_EQ(fixed.text, "3");
    EXPECT_EQ(r.tile(2).listPos, 3);
    // The neighbouring tile does step, from entry 1 to 2, which shows that taps reach this group
    // and only the fixed tile ignores them.
    touch(100, 300);
    EXPECT_EQ(r.tile(1).node.lock()->text, "2");
}

TEST_F(TilesAndCells, PicturesLieAboveAllTilesAndATapOnOneStepsTheTileBeneath) {
    auto& r = enter<Devices>("level904", 904);
    // Two tiles come first, then two pictures for each: parts 2 and 3 belong to the first tile, 4
    // and 5 to the second.
    const auto& parts = r.get("panel").children();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0]->kind, eng::Kind::RoundRect);
    EXPECT_EQ(parts[1]->kind, eng::Kind::RoundRect);
    EXPECT_EQ(parts[2]->file, "p.png");
    EXPECT_EQ(parts[2]->x, 100);
    EXPECT_EQ(parts[4]->x, 200);
    EXPECT_EQ(parts[1]->blend, eng::Blend::Add);
    touch(100, 200);
    EXPECT_TRUE(parts[2]->visible);
    touch(100, 200); // on the shown picture
    EXPECT_FALSE(parts[2]->visible);
    EXPECT_TRUE(parts[3]->visible);
    touch(100, 200);
    EXPECT_FALSE(parts[3]->visible); // entry 1 again: no picture
    // Three taps go through entries 2 and 3 and wrap to 1. The number is 3 because the two digit
    // tiles come first in the joined puzzle.
    EXPECT_EQ(r.tile(3).listPos, 1);
}

TEST_F(TilesAndCells, AnItemPlacedAtTheTouchKeepsItsSelectionAndGoesBackFromAGap) {
    auto& r = enter<Devices>("level904", 904);
    // No row of this room shows the gem, so the test does it before touching its slot.
    r.setVisible("gem", true);
    touch(30, 390);
    touch(35, 5);
    eng::Node& gem = r.get("gem");
    EXPECT_EQ(gem.x, 32);
    EXPECT_EQ(gem.y, 10);
    EXPECT_EQ(gem.w, 20);
    EXPECT_EQ(gem.exposure, 0);
    EXPECT_TRUE(game::isSelectedItem(gem));
    // x 21 is in the gap and also just outside the placed gem, which spans 22 to 42, so the touch
    // falls on the view and not on the gem itself.
    touch(21, 5);
    EXPECT_EQ(gem.x, 30);
    EXPECT_EQ(gem.y, 390);
    EXPECT_EQ(gem.w, 40);
    EXPECT_TRUE(game::isSelectedItem(gem));
}
