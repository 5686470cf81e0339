// Drawing only on change: each property that changes pixels marks the frame, changes that
// change no pixel do not, and frames drawn only on change are, frame by frame, the frames
// drawn at every frame, at rest and while transitions, timers and a fling run (a size
// transition included, whose pictures are shown at a stand-in size while it runs).

#include "engine/display/drawn_state.h"
#include "engine/display/scroll_view.h"
#include "engine/render/offscreen_frame.h"
#include "engine/render/redraw_tracker.h"
#include "game/item_data.h"
#include "tests/unit/engine/engine_fixture.h"
#include "tests/unit/engine/render_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using eng::Node;
using eng::NodePtr;

std::string drawnState(const Node& root) {
    std::string s;
    eng::writeDrawnState(root, s);
    return s;
}

TEST(DrawnState, EveryPropertyThatChangesPixelsChangesIt) {
    struct Case {
        const char* what;
        std::function<void(Node&)> change;
    };
    const Case cases[] = {
        {"x", [](Node& n) { n.x += 0.5; }},
        {"y", [](Node& n) { n.y -= 1; }},
        {"w", [](Node& n) { n.w = 31; }},
        {"h", [](Node& n) { n.h = 29; }},
        {"rotation", [](Node& n) { n.rotation = 10; }},
        {"anchor", [](Node& n) { n.anchorX = 0; }},
        {"alpha", [](Node& n) { n.alpha = 0.99; }},
        {"fill", [](Node& n) { n.fill.g = 0.5; }},
        {"stroke",
         [](Node& n) {
             n.stroke = eng::Color{0, 0, 0};
         }},
        {"stroke width", [](Node& n) { n.strokeWidth = 2; }},
        {"blend", [](Node& n) { n.blend = eng::Blend::Add; }},
        {"exposure", [](Node& n) { n.exposure = 1.2; }},
        {"corner", [](Node& n) { n.cornerRadius = 3; }},
        {"picture", [](Node& n) { n.file = "assets/b.png"; }},
        {"picture fill",
         [](Node& n) {
             n.pictureFill = eng::PictureFill{"assets/a.png", "", eng::Blend::Normal};
         }},
        {"text", [](Node& n) { n.text = "b"; }},
        {"font size", [](Node& n) { n.fontSize = 13; }},
        {"line end", [](Node& n) { n.lineEnd.x = 4; }},
        {"scroll offset", [](Node& n) { n.scrollY = 10; }},
        {"hidden", [](Node& n) { n.visible = false; }},
        {"a child added", [](Node& n) { n.insert(eng::newRect(1, 1, 2, 2)); }},
    };
    for (const Case& c : cases) {
        auto root = eng::newGroup();
        auto n = eng::newImage("assets/a.png", 30, 30, 10, 10);
        n->text = "a";
        root->insert(n);
        const std::string before = drawnState(*root);
        c.change(*n);
        EXPECT_NE(drawnState(*root), before) << c.what;
    }
}

TEST(DrawnState, ChangesThatDrawNothingLeaveItAlone) {
    auto root = eng::newGroup();
    auto shown = eng::newRect(10, 10, 20, 20);
    auto hidden = eng::newGroup();
    hidden->visible = false;
    auto inside = eng::newRect(50, 50, 20, 20);
    hidden->insert(inside);
    auto clear = eng::newRect(90, 90, 20, 20);
    clear->alpha = 0;
    root->insert(shown);
    root->insert(hidden);
    root->insert(clear);
    const std::string before = drawnState(*root);
    inside->x = 70; // below a hidden group
    hidden->insert(eng::newText("later", 1, 1, 10));
    clear->fill = {1, 0, 0}; // fully transparent
    shown->tag = "b";
    shown->userData = game::ItemData{"key", true};
    shown->addTouchHandler([](eng::TouchEvent&) {});
    EXPECT_EQ(drawnState(*root), before);
    // The same objects moved between groups draw differently.
    auto other = eng::newGroup();
    root->insert(other);
    const std::string withGroup = drawnState(*root);
    other->insert(shown);
    EXPECT_NE(drawnState(*root), withGroup);
}

TEST(RedrawTracker, DrawsOnChangeOnceAndAgainWhenInvalidatedOrResized) {
    auto root = eng::newGroup();
    auto r = eng::newRect(10, 10, 20, 20);
    root->insert(r);
    eng::RedrawTracker t(false);
    const eng::Viewport v = eng::centredViewport(1, 320, 480);
    ASSERT_TRUE(t.needed(*root, v)); // nothing drawn yet
    t.drawn(true);
    EXPECT_FALSE(t.needed(*root, v));
    r->x = 11;
    ASSERT_TRUE(t.needed(*root, v));
    t.drawn(true);
    EXPECT_FALSE(t.needed(*root, v));
    EXPECT_TRUE(t.needed(*root, eng::centredViewport(2, 640, 960)));
    t.invalidate();
    ASSERT_TRUE(t.needed(*root, v));
    t.drawn(false); // a stand-in frame: the next one is drawn again
    ASSERT_TRUE(t.needed(*root, v));
    t.drawn(true);
    EXPECT_FALSE(t.needed(*root, v));
    eng::RedrawTracker every(true);
    every.drawn(true);
    EXPECT_TRUE(every.needed(*root, v));
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

// Two frames of one stage at @2x, one drawn only on change and one at every frame, compared
// after every frame and every input.
class RedrawFramesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = testing_support::tempAssetRoot();
        testing_support::writeFixturePictures(root_);
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(root_);
        testing_support::buildFixtureScene(stage());
    }
    void TearDown() override {
        onChange_.reset();
        everyFrame_.reset();
        eng::setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    void present(const char* when) {
        onChange_->present(*engine);
        everyFrame_->present(*engine);
        ASSERT_TRUE(samePixels(onChange_->surface(), everyFrame_->surface()))
            << when << ", frame " << engine->animator().frames();
    }
    void frames(int n, const char* when) {
        for (int i = 0; i < n; ++i) {
            engine->frame();
            present(when);
        }
    }
    std::unique_ptr<eng::OffscreenFrame> onChange_ =
        std::make_unique<eng::OffscreenFrame>(2, 0, 0, false);
    std::unique_ptr<eng::OffscreenFrame> everyFrame_ =
        std::make_unique<eng::OffscreenFrame>(2, 0, 0, true);
    std::string root_, oldRoot_;
};

TEST_F(RedrawFramesTest, FramesDrawnOnChangeAreTheFramesDrawnEveryFrame) {
    present("first frame");
    frames(10, "at rest");
    EXPECT_EQ(onChange_->draws(), 1);

    // Transitions: a position with elastic timing, an opacity, and a size (pictures are shown
    // at a stand-in size while their size changes, then made at the size they rest at).
    auto a = eng::newImage("assets/fx/grad.png", 40, 40, 60, 300);
    auto b = eng::newImage("assets/fx/c.png", 30, 30, 160, 300);
    auto c = eng::newImage("assets/fx/grad.png", 20, 20, 250, 300);
    for (auto& n : {a, b, c})
        stage().insert(n);
    present("objects added");
    auto& anim = engine->animator();
    anim.to(a, &Node::x, 120, 300, eng::Easing::ElasticOut);
    anim.to(b, &Node::alpha, 0.2, 200);
    anim.to(c, &Node::w, 60, 400);
    anim.to(c, &Node::h, 60, 400);
    frames(20, "transitions");
    const long afterTransitions = onChange_->draws();
    frames(10, "after the transitions");
    EXPECT_EQ(onChange_->draws(), afterTransitions);

    // A timer that changes a text twice, 200 ms apart.
    auto label = eng::newText("one", 160, 420, 20);
    stage().insert(label);
    eng::NodeRef ref = label;
    int ticks = 0;
    anim.after(
        200,
        [ref, &ticks] {
            if (auto l = ref.lock())
                l->text = ++ticks == 1 ? "two" : "three";
        },
        2);
    frames(15, "timer");
    EXPECT_EQ(label->text, "three");

    // A fling of a scrolling view: a drag with speed, then the motion it keeps.
    auto view = eng::newScrollView(100, 150, 120, 100, 120, 600);
    for (int i = 0; i < 6; ++i) {
        auto row = eng::newRect(60, 50 + i * 100, 100, 60);
        row->fill = {0.1 * i, 0.5, 1 - 0.1 * i};
        view->insert(row);
    }
    stage().insert(view);
    eng::makeScrollable(view);
    present("view added");
    engine->touchBegan(1, {160, 240});
    for (int i = 1; i <= 3; ++i) {
        engine->frame();
        engine->touchMoved(1, {160, 240 - 15.0 * i});
        present("dragging");
    }
    engine->touchEnded(1, {160, 195});
    present("released");
    frames(10, "fling");
    EXPECT_TRUE(eng::isScrolling(*view));
    int flung = 10;
    for (; eng::isScrolling(*view) && flung < 300; ++flung)
        frames(1, "fling");
    EXPECT_GT(view->scrollY, 45);
    const long rested = onChange_->draws();
    frames(10, "fling at rest");
    EXPECT_EQ(onChange_->draws(), rested);
    EXPECT_EQ(everyFrame_->draws(), 1 + 10 + 1 + 20 + 10 + 15 + 1 + 3 + 1 + flung + 10);
}

} // namespace
