// The clock, transitions with their easings, cancellation, dead targets and timers.

#include "tests/unit/engine/engine_fixture.h"

#include <cmath>

using namespace testing_support;

// Steps the animator through headless frames of 1000/30 ms and checks values after a known number
// of them, so no test waits for real time. A transition started with to() and a timer started with
// after() both give back a handle that can cancel them. The easing curve is checked on its own,
// without an engine.
class Animation : public EngineTest {};

TEST_F(Animation, LinearTransitionsMoveWithFramesAndEndExactly) {
    auto r = addRect(520, 0, 10, 10);
    bool done = false;
    engine->animator().to(r, &eng::Node::x, 0, 300, eng::Easing::Linear, [&] { done = true; });
    engine->runFrames(3); // 100 ms of 300
    // A third of the way: 520 - 173.33 = 346.67.
    EXPECT_NEAR(r->x, 520 - 520.0 / 3, 1e-6);
    EXPECT_FALSE(done);
    engine->runFrames(6);
    // Nine frames make 300 ms. The comparison is exact, so the end value may carry no rounding
    // error.
    EXPECT_EQ(r->x, 0);
    EXPECT_TRUE(done);
}

TEST(Easing, ElasticOutOvershootsAndSettles) {
    EXPECT_EQ(eng::ease(eng::Easing::ElasticOut, 0), 0);
    EXPECT_EQ(eng::ease(eng::Easing::ElasticOut, 1), 1);
    // The samples come close to 1.35: at t = 0.15 the sine is 1 and 2^-1.5 is 0.354.
    double peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, eng::ease(eng::Easing::ElasticOut, i / 100.0));
    EXPECT_GT(peak, 1.2); // it overshoots
    // The usual formula at one point: 2^-10t sin((t - p/4) 2 pi / p) + 1, p = 0.3.
    double t = 0.25;
    // Here the sine is that of 210 degrees, -0.5, and 2^-2.5 is 0.177, which gives about 0.912.
    double expected = std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * M_PI / 0.3) + 1;
    EXPECT_NEAR(eng::ease(eng::Easing::ElasticOut, t), expected, 1e-12);
}

TEST_F(Animation, CancelledTransitionsStopWhereTheyAre) {
    auto r = addRect(0, -200, 10, 10);
    auto t = engine->animator().to(r, &eng::Node::y, 110, 800, eng::Easing::ElasticOut);
    engine->runFrames(5);
    double where = r->y;
    t.cancel();
    engine->runFrames(30);
    EXPECT_EQ(r->y, where);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(engine->animator().runningTransitions(), 0u);
}

TEST_F(Animation, ATransitionWhoseTargetDiedStopsWithoutTouchingIt) {
    auto r = addRect(0, 0, 10, 10);
    auto t = engine->animator().to(r, &eng::Node::x, 100, 300);
    r->removeSelf();
    // The stage and this pointer both have to let go before the node dies.
    r.reset();
    EXPECT_EQ(engine->animator().transitionsOnDeadTargets(), 1u);
    engine->frame();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(engine->animator().transitionsOnDeadTargets(), 0u);
}

TEST_F(Animation, TimersFireOnTheirFrameAndCanBeCancelled) {
    int fired = 0, cancelledFired = 0;
    engine->animator().after(100, [&] { ++fired; });
    auto c = engine->animator().after(100, [&] { ++cancelledFired; });
    c.cancel();
    engine->runFrames(2); // 66.7 ms
    EXPECT_EQ(fired, 0);
    engine->runFrames(1); // 100 ms
    EXPECT_EQ(fired, 1);
    engine->runFrames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
    // 2 + 1 + 10 frames make 433.3 ms, counted from a clock that SetUp leaves at 0.
    EXPECT_NEAR(engine->nowMs(), 13 * 1000.0 / 30, 1e-9);
}
