// The scrolling view: finger speed, flings that rest inside the bounds, repeatable momentum on
// the engine clock, the hand-over from a child, and the mouse wheel.

#include "engine/display/scroll_motion.h"
#include "engine/display/scroll_view.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using testing_support::EngineTest;

namespace {

constexpr double kFrameMs = 1000.0 / eng::kFramesPerSecond;

struct Sample {
    double t, pos;
};

TEST(VelocityTracker, SpeedOfTheLastMovement) {
    struct Case {
        const char* what;
        std::vector<Sample> samples;
        double expected; // points per second
    };
    const std::vector<Case> cases = {
        {"no sample", {}, 0},
        {"one sample", {{0, 10}}, 0},
        {"no time passed (a scripted drag)", {{0, 0}, {0, 40}, {0, 80}}, 0},
        {"steady over frames",
         {{0, 0}, {kFrameMs, 20}, {2 * kFrameMs, 40}, {3 * kFrameMs, 60}},
         600},
        {"only the last 100 ms count", {{0, 0}, {40, 100}, {200, 110}, {260, 140}}, 500},
        {"rested before letting go", {{0, 0}, {kFrameMs, 30}, {4 * kFrameMs, 30}}, 0},
        {"a short rest still counts", {{0, 0}, {kFrameMs, 30}, {2 * kFrameMs, 30}}, 900},
        {"upwards", {{0, 300}, {kFrameMs, 280}, {2 * kFrameMs, 260}}, -600},
    };
    for (const auto& c : cases) {
        eng::VelocityTracker t;
        for (auto& s : c.samples)
            t.add(s.t, s.pos);
        EXPECT_NEAR(t.velocity(), c.expected, 1e-6) << c.what;
    }
}

// Drags the finger from `from` by `perFrame` points on each of `frames` frames, then lets go.
void flick(eng::ScrollMotion& m, double from, double perFrame, int frames, double t0 = 0) {
    m.beginDrag(from);
    for (int i = 0; i <= frames; ++i)
        m.dragTo(t0 + i * kFrameMs, from + perFrame * i);
    m.endDrag(t0 + frames * kFrameMs, from + perFrame * frames);
}

// Runs the fling frame by frame; returns the offsets it passed through.
std::vector<double> settle(eng::ScrollMotion& m, double t0, int maxFrames = 600) {
    std::vector<double> path;
    for (int f = 1; f <= maxFrames && m.moving(); ++f) {
        m.step(t0 + f * kFrameMs);
        path.push_back(m.offset());
    }
    return path;
}

TEST(ScrollMotion, FreeFlingTravelsSpeedOverDecay) {
    eng::ScrollMotion m;
    m.setRange(100000);
    m.setOffset(5000);
    flick(m, 400, -20, 3); // finger up at 600 points per second: content on by 20 * 3
    ASSERT_DOUBLE_EQ(m.offset(), 5060);
    ASSERT_TRUE(m.moving());
    EXPECT_NEAR(m.restingOffset(), 5060 + 600 / eng::ScrollTuning{}.decayPerSecond, 1e-6);
    auto path = settle(m, 3 * kFrameMs);
    EXPECT_FALSE(m.moving());
    EXPECT_NEAR(m.offset(), 5360, 1e-6);
    EXPECT_LT(path.size(), 150u); // at rest within five seconds
    // The same gesture again gives the same path, frame for frame.
    eng::ScrollMotion again;
    again.setRange(100000);
    again.setOffset(5000);
    flick(again, 400, -20, 3);
    EXPECT_EQ(settle(again, 3 * kFrameMs), path);
}

TEST(ScrollMotion, FlingsRestInsideTheBoundsWithoutOvershoot) {
    const double range = 245; // the level select: 600 of content in a view 355 high
    struct Case {
        double start, perFrame;
    };
    const Case cases[] = {{0, -40}, {100, -120}, {200, -8},  {245, 30}, {120, 200},
                          {30, 6},  {0, 40},     {245, -40}, {10, -400}};
    for (const auto& c : cases) {
        eng::ScrollMotion m;
        m.setRange(range);
        m.setOffset(c.start);
        flick(m, 240, c.perFrame, 3);
        double before = m.offset();
        auto path = settle(m, 3 * kFrameMs);
        EXPECT_FALSE(m.moving()) << c.start << " " << c.perFrame;
        EXPECT_GE(m.offset(), 0);
        EXPECT_LE(m.offset(), range);
        for (double o : path) {
            EXPECT_GE(o, 0);
            EXPECT_LE(o, range);
            // Monotonic: it eases towards its rest and never comes back.
            EXPECT_TRUE(c.perFrame < 0 ? o >= before : o <= before) << c.start << " " << o;
            before = o;
        }
    }
}

TEST(ScrollMotion, FlingTowardsAnEdgeKeepsTheReleaseSpeedAndStopsThere) {
    eng::ScrollMotion m;
    m.setRange(245);
    m.setOffset(200);
    flick(m, 300, -40, 3); // the drag itself reaches the edge: nothing is left to fling
    EXPECT_DOUBLE_EQ(m.offset(), 245);
    EXPECT_FALSE(m.moving());

    m.setOffset(100);
    flick(m, 300, -20, 3); // 600 points per second from 160: 85 left, would travel 300
    ASSERT_TRUE(m.moving());
    EXPECT_DOUBLE_EQ(m.restingOffset(), 245);
    m.step(4 * kFrameMs);
    // The first frame moves at about the release speed (600 / 30 = 20), not at a crawl.
    EXPECT_NEAR(m.offset() - 160, 20, 4);
    settle(m, 4 * kFrameMs);
    EXPECT_DOUBLE_EQ(m.offset(), 245);
}

TEST(ScrollMotion, SlowOrTimelessReleasesDoNotFling) {
    eng::ScrollMotion m;
    m.setRange(245);
    m.setOffset(100);
    flick(m, 300, -1, 3); // 30 points per second
    EXPECT_FALSE(m.moving());
    m.beginDrag(300);
    for (int y = 300; y >= 220; y -= 4)
        m.dragTo(0, y); // no time passes: a script's drag
    m.endDrag(0, 220);
    EXPECT_FALSE(m.moving());
    EXPECT_DOUBLE_EQ(m.offset(), 103 + 80);
}

TEST(ScrollMotion, DragIsHeldAtTheEdges) {
    eng::ScrollMotion m;
    m.setRange(245);
    m.beginDrag(200);
    m.dragTo(0, 260); // pulls down past the top
    EXPECT_DOUBLE_EQ(m.offset(), 0);
    m.dragTo(0, 210); // the content under the finger is what it took hold of
    EXPECT_DOUBLE_EQ(m.offset(), 0);
    m.dragTo(0, 190);
    EXPECT_DOUBLE_EQ(m.offset(), 10);
    m.dragTo(0, -400);
    EXPECT_DOUBLE_EQ(m.offset(), 245);
    m.endDrag(0, -400);
    m.setRange(100); // the content shrank
    EXPECT_DOUBLE_EQ(m.offset(), 100);
}

// ---- the view on the engine ----

class ScrollViewTest : public EngineTest {
  protected:
    eng::NodePtr makeView() {
        auto v = eng::newScrollView(0, 80, 320, 355, 320, 600);
        eng::makeScrollable(v);
        stage().insert(v);
        return v;
    }
    // A finger drags up by 20 points a frame over three frames, then lets go.
    void flickUp(double x, double y) {
        engine->touchBegan(1, {x, y});
        for (int i = 1; i <= 3; ++i) {
            engine->runFrames(1);
            engine->touchMoved(1, {x, y - 20.0 * i});
        }
        engine->touchEnded(1, {x, y - 60});
    }
    std::vector<double> framesUntilRest(const eng::Node& v) {
        std::vector<double> path;
        for (int i = 0; i < 300 && eng::isScrolling(v); ++i) {
            engine->runFrames(1);
            path.push_back(v.scrollY);
        }
        return path;
    }
};

TEST_F(ScrollViewTest, MomentumRunsOnTheEngineClockAndRepeats) {
    auto v = makeView();
    flickUp(160, 300);
    EXPECT_DOUBLE_EQ(v->scrollY, 60);
    ASSERT_TRUE(eng::isScrolling(*v));
    auto path = framesUntilRest(*v);
    EXPECT_FALSE(eng::isScrolling(*v));
    EXPECT_GT(v->scrollY, 60); // it went on after the finger left
    EXPECT_LE(v->scrollY, 245);
    EXPECT_EQ(engine->animator().runningTimers(), 0u);
    engine->runFrames(30);
    EXPECT_DOUBLE_EQ(v->scrollY, path.back()); // and stays at rest

    v->scrollY = 0;    // set directly: the next touch starts from there
    flickUp(160, 300); // later on the clock: the same path all the same
    auto again = framesUntilRest(*v);
    ASSERT_EQ(again.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_NEAR(again[i], path[i], 1e-9) << "frame " << i;
}

TEST_F(ScrollViewTest, ATouchStopsAFlingWhereItIs) {
    auto v = makeView();
    flickUp(160, 300);
    engine->runFrames(2);
    double at = v->scrollY;
    engine->touchBegan(1, {160, 200});
    engine->runFrames(10);
    EXPECT_DOUBLE_EQ(v->scrollY, at);
    engine->touchEnded(1, {160, 200});
    EXPECT_FALSE(eng::isScrolling(*v));
}

TEST_F(ScrollViewTest, AChildHandsItsTouchOverAndScrollsFromTheTouchStart) {
    auto v = makeView();
    auto tile = eng::newRect(55, 55, 50, 50);
    v->insert(tile);
    int ends = 0;
    tile->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Began)
            engine->setFocus(ev.touchId, ev.target);
        else if (ev.phase == eng::TouchPhase::Moved && std::abs(ev.pos.y - ev.start.y) > 5)
            eng::handOver(*v, ev);
        else if (ev.phase == eng::TouchPhase::Ended)
            ++ends;
    });
    engine->touchBegan(1, {55, 135});
    engine->touchMoved(1, {55, 131});
    EXPECT_DOUBLE_EQ(v->scrollY, 0);
    engine->touchMoved(1, {55, 129});
    EXPECT_EQ(engine->focusOf(1), v.get());
    EXPECT_DOUBLE_EQ(v->scrollY, 6); // the content is where the finger holds it
    engine->touchMoved(1, {55, 100});
    EXPECT_DOUBLE_EQ(v->scrollY, 35);
    engine->touchMoved(1, {55, 133});
    engine->touchEnded(1, {55, 133}); // back on the tile: still the view's touch
    EXPECT_EQ(ends, 0);
    EXPECT_DOUBLE_EQ(v->scrollY, 2);
}

TEST_F(ScrollViewTest, WheelScrollsTheViewUnderThePointWithinItsBounds) {
    auto v = makeView();
    eng::wheelScroll(*engine, {160, 200}, 100);
    EXPECT_DOUBLE_EQ(v->scrollY, 100);
    eng::wheelScroll(*engine, {160, 200}, 1000);
    EXPECT_DOUBLE_EQ(v->scrollY, 245);
    eng::wheelScroll(*engine, {160, 50}, -100); // above the view
    EXPECT_DOUBLE_EQ(v->scrollY, 245);
    engine->showAlert("A", "", {"OK"}, {});
    eng::wheelScroll(*engine, {160, 200}, -100); // the alert takes the input
    EXPECT_DOUBLE_EQ(v->scrollY, 245);
    engine->dismissAlert();
    eng::wheelScroll(*engine, {160, 200}, -1000);
    EXPECT_DOUBLE_EQ(v->scrollY, 0);
}

TEST_F(ScrollViewTest, AViewRemovedDuringAFlingStopsItsTicker) {
    auto v = makeView();
    flickUp(160, 300);
    ASSERT_EQ(engine->animator().runningTimers(), 1u);
    v->removeSelf();
    v.reset();
    engine->runFrames(3);
    EXPECT_EQ(engine->animator().runningTimers(), 0u);
}

} // namespace
