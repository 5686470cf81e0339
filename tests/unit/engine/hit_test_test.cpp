// Hit tests: rotated shapes, circles, lines, texts and the scrolling view's clipping.

#include "engine/display/text_metrics.h"
#include "tests/unit/engine/engine_fixture.h"

using namespace testing_support;

TEST(HitTest, RotatedRectangleIsTestedAsRotated) {
    auto r = eng::newRect(100, 100, 100, 10);
    r->rotation = 90; // now 10 wide, 100 high
    EXPECT_TRUE(r->hitTest({100, 140}));
    EXPECT_FALSE(r->hitTest({140, 100}));
    r->rotation = 45;
    EXPECT_TRUE(r->hitTest({130, 130}));
    EXPECT_FALSE(r->hitTest({130, 70}));
}

TEST(HitTest, CirclesLinesAndAnchors) {
    auto c = eng::newCircle(50, 50, 20);
    EXPECT_TRUE(c->hitTest({50, 69}));
    EXPECT_FALSE(c->hitTest({65, 65})); // inside the box, outside the circle
    auto l = eng::newLine(0, 0, 100, 0);
    EXPECT_TRUE(l->hitTest({50, 2}));
    EXPECT_FALSE(l->hitTest({50, 8}));
    auto img = eng::newImage("x.png", 40, 40, 100, 100);
    img->anchorX = 0;
    img->anchorY = 0; // the top left corner at (100, 100)
    EXPECT_TRUE(img->hitTest({130, 130}));
    EXPECT_FALSE(img->hitTest({90, 90}));
}

TEST(HitTest, TextShapeIsItsLineBoxAndEmptyTextHasNone) {
    auto t = eng::newText("Level51", 160, 350, 20);
    eng::TextSize s = eng::measureText("Level51", 20);
    ASSERT_GT(s.w, 30);
    ASSERT_GT(s.h, 18);
    EXPECT_TRUE(t->hitTest({160 - s.w / 2 + 1, 350 + s.h / 2 - 1}));
    EXPECT_FALSE(t->hitTest({160 + s.w / 2 + 2, 350}));
    auto empty = eng::newText("", 160, 117, 33);
    EXPECT_FALSE(empty->hitTest({160, 117}));
}

TEST(HitTest, GroupOffsetsMoveTheirChildren) {
    auto g = eng::newGroup();
    g->x = 520;
    auto key = eng::newImage("k.png", 57, 57, 76, 187);
    g->insert(key);
    EXPECT_FALSE(key->hitTest({76, 187}));
    EXPECT_TRUE(key->hitTest({596, 187}));
}

class ScrollClip : public EngineTest {};

TEST_F(ScrollClip, OnlyThePartInsideTheViewCanReceive) {
    auto view = eng::newScrollView(0, 80, 320, 355, 320, 600);
    stage().insert(view);
    auto tile = eng::newRect(55, 550, 50, 50); // content y 550: below the view at first
    view->insert(tile);
    int hits = 0;
    tile->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Ended)
            ++hits;
    });
    touch(55, 630); // content 550 is at screen 630, outside the view (ends at 435)
    EXPECT_EQ(hits, 0);
    view->scrollY = 245; // now at screen 385
    touch(55, 385);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(tile->hitTest({55, 440})); // its lower edge lies past the view's bottom
}
