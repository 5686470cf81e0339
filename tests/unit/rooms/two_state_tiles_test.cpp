// Tiles that flip between two entries, switches drawn as two pictures, fixed panel texts and
// the deselect effect.

#include "rooms/framework/two_state_tiles.h"
#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;

namespace {

const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

// A panel, open from the start: a colour tile flipping between black and green with a fixed
// text lying on it, and a switch; the flag needs green and the switch on. A touch on the view
// low down deselects the gem alone.
class TwoState : public Room {
  public:
    TwoState() : Room(961) {}

  protected:
    void build() override {
        addViews(views(961, {{"a", "a.jpg"}}));
        Panel p;
        p.addTile(flipColourTile(100, 100, kColours, 1, 3));
        p.addTile(switchTile(art("off.png"), art("on.png"), 70, 85, 200, 150));
        p.group->insert(fixedText("F", 100, 100));
        p.puzzle.solution = {{1, 3}, {2, 2}};
        p.puzzle.flag = game::puzzleFlagName(961);
        addPanel(p.group, nullptr);
        addPuzzle(p.puzzle);
        setPanelOpen(true);
        addHomeKey();
        addBriefcase({{"gem", "gem.png", 1}, {"rock", "rock.png", 2}});
    }
    std::vector<Row> rows() override {
        return {{1, "a", zone(0, 320, 300, 360), {}, silent, {deselect("gem")}}};
    }
    std::vector<std::string> resetSet() override { return {"a"}; }
};

class TwoStateTiles : public RoomTest {};

} // namespace

TEST_F(TwoStateTiles, AColourTileFlipsBetweenItsTwoEntriesThroughAFixedText) {
    auto& r = enter<TwoState>("level961", 961);
    eng::Node& tile = *r.tile(1).node.lock();
    EXPECT_EQ(tile.fill, (eng::Color{0.3, 0.3, 0.3}));
    const eng::Color expected[] = {{0, 1, 0}, {0, 0, 0}, {0, 1, 0}};
    for (auto& colour : expected) {
        touch(100, 100); // on the fixed text, which takes no taps
        EXPECT_EQ(tile.fill, colour);
    }
    EXPECT_EQ(r.tile(1).listPos, 3);
    EXPECT_EQ(sounds(), 0);
}

TEST_F(TwoStateTiles, ASwitchShowsOnePictureAndEitherTakesTheTap) {
    auto& r = enter<TwoState>("level961", 961);
    const auto& pair = r.get("panel").children()[1]->children();
    ASSERT_EQ(pair.size(), 2u);
    eng::Node& off = *pair[0];
    eng::Node& on = *pair[1];
    EXPECT_TRUE(off.visible);
    EXPECT_FALSE(on.visible);
    touch(200, 150);
    EXPECT_FALSE(off.visible);
    EXPECT_TRUE(on.visible);
    EXPECT_EQ(r.tile(2).listPos, 2);
    touch(100, 100);
    touch(100, 100);
    touch(100, 100);
    EXPECT_TRUE(r.flagValue());
    touch(200, 150); // on the "on" picture: off again
    EXPECT_TRUE(off.visible);
    EXPECT_FALSE(on.visible);
    EXPECT_FALSE(r.flagValue());
}

TEST_F(TwoStateTiles, TheDeselectEffectTouchesOnlyItsItem) {
    auto& r = enter<TwoState>("level961", 961);
    r.setVisible("gem", true);
    r.setVisible("rock", true);
    r.select("gem");
    r.select("rock");
    touch(160, 330);
    EXPECT_FALSE(r.isSelected("gem"));
    EXPECT_EQ(r.get("gem").exposure, 0);
    EXPECT_TRUE(r.isSelected("rock"));
    EXPECT_EQ(r.get("rock").exposure, 1.2);
}
