// Tiles drawn as a picture blended with itself that toggle their blend, and items that keep
// their selection when all items are deselected.

#include "rooms/framework/blend_tiles.h"
#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;

namespace {

// An open panel with one toggle tile (the flag wants it bright), and two items: "seal" keeps
// its selection when all are deselected, "stone" is a standard item.
class Toggles : public Room {
  public:
    Toggles() : Room(962) {}

  protected:
    void build() override {
        addViews(views(962, {{"a", "a.jpg"}}));
        Panel p;
        p.addTile(blendToggleTile(art("lamp.png"), 50, 50, 100, 100, eng::Blend::Multiply,
                                  eng::Blend::ColorDodge));
        p.puzzle.solution = {{1, 2}};
        p.puzzle.flag = game::puzzleFlagName(962);
        addPanel(p.group, nullptr);
        addPuzzle(p.puzzle);
        setPanelOpen(true);
        addHomeKey();
        ItemSpec seal{"seal", "seal.png", 1};
        seal.deselectedWithAll = false;
        addBriefcase({seal, {"stone", "stone.png", 2}});
        setVisible("seal", true);
        setVisible("stone", true);
    }
    std::vector<Row> rows() override { return {}; }
    std::vector<std::string> resetSet() override { return {"a"}; }
};

class BlendTiles : public RoomTest {};

} // namespace

TEST_F(BlendTiles, ATapFlipsTheCompositeBetweenItsTwoBlendsAndSetsTheFlag) {
    auto& r = enter<Toggles>("level962", 962);
    eng::Node& tile = *r.tile(1).node.lock();
    ASSERT_TRUE(tile.pictureFill.has_value());
    EXPECT_EQ(tile.pictureFill->file, "assets/rooms/room962/lamp.png");
    EXPECT_EQ(tile.pictureFill->file2, tile.pictureFill->file);
    const eng::Blend looks[] = {eng::Blend::ColorDodge, eng::Blend::Multiply,
                                eng::Blend::ColorDodge};
    EXPECT_EQ(tile.pictureFill->blend, eng::Blend::Multiply);
    for (auto blend : looks) {
        touch(100, 100);
        EXPECT_EQ(tile.pictureFill->blend, blend);
        EXPECT_EQ(r.flagValue(), blend == eng::Blend::ColorDodge);
    }
    EXPECT_EQ(sounds(), 0);
}

TEST_F(BlendTiles, AnItemKeptOutOfDeselectingAllStaysSelectedUntilItIsTouchedAgain) {
    auto& r = enter<Toggles>("level962", 962);
    touch(30, 390);
    EXPECT_TRUE(r.isSelected("seal"));
    touch(80, 390); // selecting the stone deselects all but the seal
    EXPECT_TRUE(r.isSelected("stone"));
    EXPECT_TRUE(r.isSelected("seal"));
    EXPECT_DOUBLE_EQ(r.get("seal").exposure, 1.2);
    r.deselectAll();
    EXPECT_FALSE(r.isSelected("stone"));
    EXPECT_TRUE(r.isSelected("seal"));
    EXPECT_EQ(sounds(), 2);
    touch(30, 390); // the selected seal touched: deselected, silently
    EXPECT_FALSE(r.isSelected("seal"));
    EXPECT_DOUBLE_EQ(r.get("seal").exposure, 0);
    EXPECT_EQ(sounds(), 0);
}
