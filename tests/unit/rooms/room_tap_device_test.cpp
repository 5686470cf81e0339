// A room's own device worked by taps on one of its objects: it gets each tap's point, taps
// only (not touches that moved away), and nothing once the room is hidden.

#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;

namespace {

// A face above the main view whose taps are recorded; the view beneath has one row.
class TapFace : public Room {
  public:
    TapFace() : Room(902) {}
    std::vector<eng::Point> taps;

  protected:
    void build() override {
        addViews(views(902, {{"a", "a.jpg"}}));
        auto face = eng::newRect(160, 100, 200, 100);
        face->alpha = 0.01;
        add("face", face);
        onTapOf("face", [this](Room&, eng::Point p) { taps.push_back(p); });
        addHomeKey();
        addBar();
    }
    std::vector<Row> rows() override {
        return {{1, "a", zone(100, 200, 50, 150), {}, sound, {setCounter("touched", 1)}}};
    }
    std::vector<std::string> resetSet() override { return {"a"}; }
};

class TapDevice : public RoomTest {};

} // namespace

TEST_F(TapDevice, GetsEachTapsPointAndLetsTheTouchThroughToTheViewBeneath) {
    auto& r = enter<TapFace>("level902", 902);
    touch(150, 120);
    ASSERT_EQ(r.taps.size(), 1u);
    EXPECT_DOUBLE_EQ(r.taps[0].x, 150);
    EXPECT_DOUBLE_EQ(r.taps[0].y, 120);
    EXPECT_EQ(r.counter("touched"), 1);
    EXPECT_EQ(sounds(), 1);
    // A touch that ends far from where it began is no tap.
    engine->touchBegan(1, {100, 100});
    engine->touchEnded(1, {150, 100});
    EXPECT_EQ(r.taps.size(), 1u);
    // Outside the face: nothing.
    touch(20, 120);
    EXPECT_EQ(r.taps.size(), 1u);
}

TEST_F(TapDevice, DetachedWhenTheRoomIsHidden) {
    auto& r = enter<TapFace>("level902", 902);
    eng::NodeRef face = r.get("face").weak_from_this();
    r.willHide();
    r.didHide();
    ASSERT_TRUE(face.lock());
    EXPECT_FALSE(face.lock()->hasTapHandlers());
}
