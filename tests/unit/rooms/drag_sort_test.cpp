// The drag-sort puzzle on fixture rooms: the drop-in, taking and following an object, the
// judging of a drop, success, the restart through the restart scene, and leaving the room.

#include "game/dummyscene.h"
#include "game/timer_transition_cancellation.h"
#include "rooms/framework/drag_sort.h"
#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;
using game::dragsort::Side;

namespace {

// Points at the running test's log between SetUp and TearDown and is null otherwise. The scenes
// are built by engine factories without a reference to the fixture, so they reach the log through
// this pointer.
std::vector<std::string>* phaseLog = nullptr;

// Does nothing while no log is attached, so the scene classes below also work outside a running
// test.
void note(const std::string& scene, const std::string& phase) {
    if (phaseLog)
        phaseLog->push_back(scene + "." + phase);
}

// Objects 1 and 3 belong left (x 0-100), 2 and 4 right (x 200-300), both zones y 250-350.
DragSortArt fixtureArt(int room) {
    // The lambdas capture the room number by value because they are called after this function has
    // returned.
    return {[room] {
                return views(room, {{"main", "main.jpg"}});
            },
            [room] {
                return views(room, {{"exit", "exit.jpg"}});
            },
            {},
            [room](const game::dragsort::Zones& z) {
                // The order of this list gives the object numbers: l1.png becomes object1, r1.png
                // object2, l2.png object3 and r2.png object4. The tests rely on odd numbers
                // belonging left and even ones right.
                return game::dragsort::draggableObjects(room,
                                                        {{{"l1.png", Side::Left},
                                                          {"r1.png", Side::Right},
                                                          {"l2.png", Side::Left},
                                                          {"r2.png", Side::Right}}},
                                                        z);
            },
            {0, 100, 250, 350, 200, 300, 250, 350},
            "plate",
            "book"};
}

// A drag-sort room that notes its phases.
template <int N> class SortRoom : public DragSortRoom {
  public:
    SortRoom() : DragSortRoom(N, fixtureArt(N)) {}
    // Here and in willHide the phase is recorded without calling the base class; the other
    // overrides also run the DragSortRoom code.
    void create() override { note(eng::Scene::name(), "create"); }
    void willShow() override {
        // Noted before the base call, so that any phase the base call sets off lands after this
        // one in the log.
        note(eng::Scene::name(), "willShow");
        DragSortRoom::willShow();
    }
    void didShow() override {
        note(eng::Scene::name(), "didShow");
        DragSortRoom::didShow();
    }
    void willHide() override { note(eng::Scene::name(), "willHide"); }
    void didHide() override {
        // The base class runs first here, so the stash size in the note is what remains after the
        // room has cleaned up.
        DragSortRoom::didHide();
        note(eng::Scene::name(),
             "didHide, stash " + std::to_string(game::transitionStash().size()));
    }
    void destroy() override {
        note(eng::Scene::name(), "destroy");
        DragSortRoom::destroy();
    }
};
using First = SortRoom<912>;
using Second = SortRoom<913>;

// Stands in for the restart scene: it keeps the DummyScene behaviour in willShow and didShow and
// records every phase, so a test can read how a restart passes through it.
class SpyDummy : public game::DummyScene {
  public:
    void create() override { note(eng::Scene::name(), "create"); }
    void willShow() override {
        note(eng::Scene::name(), "willShow");
        DummyScene::willShow();
    }
    void didShow() override {
        note(eng::Scene::name(), "didShow");
        DummyScene::didShow();
    }
    void willHide() override { note(eng::Scene::name(), "willHide"); }
    void didHide() override { note(eng::Scene::name(), "didHide"); }
    void destroy() override { note(eng::Scene::name(), "destroy"); }
};

class DragSort : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        phaseLog = &log;
        // Registered after the base SetUp, and under the scene's usual name, so that a room
        // restarting itself reaches the recording version.
        engine->scenes().registerScene("dummyscene", [] { return std::make_unique<SpyDummy>(); });
        engine->scenes().registerScene("level913", [] { return std::make_unique<Second>(); });
    }
    void TearDown() override {
        // Detached before the base TearDown, so that phases run while the engine is taken down are
        // not recorded and the pointer never outlives the log.
        phaseLog = nullptr;
        RoomTest::TearDown();
    }
    // Room 912 freshly built, its objects settled at y 110.
    First& settled() {
        // Going to the menu first leaves a room 912 that is still current, so a test can call this
        // in a loop and get a new room each time. References to the earlier room must not be used
        // afterwards.
        engine->scenes().gotoScene("menu");
        auto& r = enter<First>("level912", 912);
        engine->runFrames(24);
        // Called for its effect on the count, not its result: the tests compare later counts with
        // what happened after this point. Clearing the log likewise makes its first entry the
        // first phase after the setup.
        sounds();
        log.clear();
        return r;
    }
    eng::Node& object(Room& r, int k) { return r.get("object" + std::to_string(k)); }
    // As a finger does it: begins at a, moves in steps of at most 4 points, ends at b.
    void drag(eng::Point a, eng::Point b) {
        engine->touchBegan(1, a);
        // At least one step, so a drag that ends where it began still sends a move and the
        // division below is never by zero. From (60, 110) to (50, 300) the distance is about
        // 190.3, which gives 48 steps of just under 4 points.
        int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 4)));
        for (int i = 1; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            engine->touchMoved(1, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        engine->touchEnded(1, b);
    }
    // Starts from the object's present position, which is its centre, so it also works for an
    // object that an earlier drag has moved.
    void dragObject(Room& r, int k, eng::Point to) { drag({object(r, k).x, object(r, k).y}, to); }
    std::string current() { return engine->scenes().currentName(); }

    std::vector<std::string> log;
};

// The centres of the two zones, well clear of their edges.
const eng::Point kLeft{50, 300}, kRight{250, 300};

} // namespace

TEST_F(DragSort, ObjectsDropInFromAboveWithAnElasticOvershootKeptInTheStash) {
    auto& r = enter<First>("level912", 912);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(object(r, k).x, 60.0 * k);
        // Negative y is above the screen, since y grows downwards.
        EXPECT_EQ(object(r, k).y, -200);
        EXPECT_EQ(object(r, k).w, 50);
        auto& t = game::transitionStash()["DROG" + std::to_string(k)];
        EXPECT_TRUE(t.running());
        // The transition holds its target weakly, so the pointer has to be locked before it is
        // compared with the object.
        EXPECT_EQ(t.target().lock().get(), &object(r, k));
    }
    // The largest y seen, which is the lowest point on the screen. The rest position is 110, so
    // passing 130 means an overshoot of more than 20 points.
    double highest = -1e9;
    for (int f = 0; f < 24; ++f) {
        engine->runFrames(1);
        highest = std::max(highest, object(r, 1).y);
    }
    EXPECT_GT(highest, 130); // overshoots downwards, then settles
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(object(r, k).y, 110);
    EXPECT_FALSE(game::transitionStash()["DROG1"].running());
}

// A zone takes an object only strictly inside its edges: x 100 is still outside the left zone,
// which spans 0 to 100. Right and wrong drops both hide the object, so this table cannot tell them
// apart; the tests on the exit view and the restart do.
TEST_F(DragSort, WhereADropEnds) {
    struct Case {
        int object;
        eng::Point end;
        bool stays;
        const char* what;
    };
    const Case cases[] = {
        {1, kLeft, false, "own zone"},
        {2, kRight, false, "own zone"},
        {2, kLeft, false, "the other zone: lost"},
        {1, kRight, false, "the other zone: lost"},
        {1, {100, 300}, true, "on the left zone's right edge"},
        {1, {50, 250}, true, "on the left zone's top edge"},
        {2, {200, 300}, true, "on the right zone's left edge"},
        {2, {250, 350}, true, "on the right zone's bottom edge"},
        {1, {150, 300}, true, "between the zones"},
        {3, {160, 200}, true, "above the zones"},
    };
    for (const Case& c : cases) {
        // Each case needs its own room, or hidden objects and counted drops would carry over into
        // the next one.
        auto& r = settled();
        dragObject(r, c.object, c.end);
        eng::Node& o = object(r, c.object);
        EXPECT_EQ(o.visible, c.stays) << c.what;
        if (c.stays) {
            EXPECT_EQ(o.x, c.end.x) << c.what;
            EXPECT_EQ(o.y, c.end.y) << c.what;
        }
        EXPECT_FALSE(r.isShown("exit")) << c.what;
        EXPECT_EQ(current(), "level912") << c.what;
        EXPECT_EQ(sounds(), 0) << c.what; // dragging is silent
    }
}

TEST_F(DragSort, AnObjectLeftOutsideTheZonesCanBeDraggedAgain) {
    auto& r = settled();
    dragObject(r, 1, {160, 200});
    dragObject(r, 1, {150, 300});
    EXPECT_TRUE(object(r, 1).visible);
    dragObject(r, 1, kLeft);
    EXPECT_FALSE(object(r, 1).visible);
}

TEST_F(DragSort, TheLowestObjectUnderTheFingerIsTaken) {
    auto& r = settled();
    // Objects are 50 wide around their centres, so object 1 covers x 35-85 and object 2 now covers
    // 55-105. The touch at x 70 hits both.
    dragObject(r, 2, {80, 110}); // object 2 now overlaps object 1 at x 55-85
    drag({70, 110}, {160, 200});
    // The centre jumps to the finger: the touch began 10 points right of it, yet the object ends
    // at 160 and not at 150.
    EXPECT_EQ(object(r, 1).x, 160);
    EXPECT_EQ(object(r, 1).y, 200);
    EXPECT_EQ(object(r, 2).x, 80);
    EXPECT_EQ(object(r, 2).y, 110);
}

TEST_F(DragSort, TheObjectFollowsAFastMoveAndTheDropAlsoReachesTheHomePicture) {
    auto& r = settled();
    engine->touchBegan(1, {60, 110});
    // Following depends on the object taken at the start of the touch, not on the finger still
    // being over it.
    engine->touchMoved(1, {300, 20}); // far beyond the object in one step
    EXPECT_EQ(object(r, 1).x, 300);
    EXPECT_EQ(object(r, 1).y, 20);
    // x 290 lies within the right zone's range, but y 390 is below its bottom edge at 350, so the
    // drop is not judged and the object stays.
    engine->touchMoved(1, {290, 390});
    engine->touchEnded(1, {290, 390}); // on the home picture, outside both zones
    EXPECT_TRUE(object(r, 1).visible);
    EXPECT_EQ(object(r, 1).x, 290);
    ASSERT_EQ(engine->alerts().size(), 1u);
    EXPECT_EQ(engine->alerts().back().title, "Main Menu");
    // Declining keeps the room current, which shows that the alert alone does not leave it.
    engine->answerAlert("No, Thanks");
    EXPECT_EQ(current(), "level912");
}

TEST_F(DragSort, AnObjectTakenWhileDroppingInStopsAndFollowsTheFinger) {
    auto& r = enter<First>("level912", 912);
    engine->runFrames(2);
    const double y = object(r, 1).y;
    engine->touchBegan(1, {60, y});
    // Taking an object cancels its own drop-in and leaves the others running. Without that, the
    // frames below would carry the held object on to y 110.
    EXPECT_TRUE(game::transitionStash()["DROG1"].cancelled());
    EXPECT_TRUE(game::transitionStash()["DROG2"].running());
    engine->runFrames(24);
    EXPECT_EQ(object(r, 1).y, y); // held where it was taken
    EXPECT_EQ(object(r, 2).y, 110);
    engine->touchMoved(1, {160, 200});
    engine->touchEnded(1, {160, 200});
    EXPECT_EQ(object(r, 1).x, 160);
    EXPECT_EQ(object(r, 1).y, 200);
}

TEST_F(DragSort, ATouchNotBegunOnAnObjectMovesAndDropsNothing) {
    auto& r = settled();
    drag({160, 300}, {60, 110}); // ends over object 1
    // This touch crosses object 1 and ends inside its own zone. Were the object picked up on the
    // way, it would count as a right drop and vanish.
    engine->touchBegan(1, {160, 300});
    engine->touchMoved(1, {60, 110});
    engine->touchMoved(1, kLeft);
    engine->touchEnded(1, kLeft);
    EXPECT_TRUE(object(r, 1).visible);
    EXPECT_EQ(object(r, 1).x, 60);
    EXPECT_EQ(object(r, 1).y, 110);
}

TEST_F(DragSort, FourRightDropsShowTheExitViewAndATouchOnItAdvances) {
    auto& r = settled();
    // The exit picture is already published while its view is still hidden.
    EXPECT_EQ(game::globals().exitPicture.lock().get(), &r.get("exit"));
    dragObject(r, 1, kLeft);
    dragObject(r, 2, kRight);
    dragObject(r, 3, kLeft);
    EXPECT_FALSE(r.isShown("exit")); // each drop counted once
    dragObject(r, 4, kRight);
    EXPECT_TRUE(r.isShown("exit"));
    EXPECT_TRUE(r.isShown("main"));
    EXPECT_EQ(sounds(), 0);
    back(); // the main view is shown: the back key leaves
    EXPECT_EQ(current(), "menu");
}

TEST_F(DragSort, AdvancingIntoAnotherDragSortRoomLeavesItsDropInRunning) {
    auto& r = settled();
    game::globals().levelInPlay = 912;
    // Odd objects go left and even ones right, so all four drops are right and the exit view
    // opens.
    for (int k = 1; k <= 4; ++k)
        dragObject(r, k, k % 2 ? kLeft : kRight);
    touch(160, 100);
    EXPECT_EQ(sounds(), 1);
    ASSERT_EQ(current(), "level913");
    // The assertion above guards this cast, as a scene of another type would give a null pointer.
    // From here on r refers to the room that was left.
    auto& next = *dynamic_cast<Second*>(engine->scenes().current());
    EXPECT_EQ(log.front(), "level912.willHide");
    EXPECT_EQ(log[1], "level912.didHide, stash 0"); // the old room cancels before the new builds
    // Both rooms use the same four stash keys, so a late cancellation by the old room would stop
    // the new room's transitions.
    for (int k = 1; k <= 4; ++k) {
        auto& t = game::transitionStash()["DROG" + std::to_string(k)];
        EXPECT_TRUE(t.running());
        EXPECT_EQ(t.target().lock().get(), &object(next, k));
    }
    engine->runFrames(24);
    EXPECT_EQ(object(next, 4).y, 110);
}

TEST_F(DragSort, ThreeRightAndOneWrongRestartTheRoomThroughTheRestartScene) {
    auto& r = settled();
    dragObject(r, 1, kLeft);
    dragObject(r, 2, kRight);
    dragObject(r, 3, kLeft);
    // Judging waits until all four objects are gone; three right and one lost is then a failure.
    dragObject(r, 4, kLeft); // wrong: the last one gone
    EXPECT_EQ(game::globals().sceneToReLoad, "level912");
    ASSERT_EQ(current(), "level912");
    // The current name is level912 before and after a restart, so the log is what proves it. A
    // scene that is left is destroyed only after the next one's willShow, which is why each
    // destroy comes late.
    const std::vector<std::string> order = {
        "level912.willHide",   "level912.didHide, stash 0", "dummyscene.create",
        "dummyscene.willShow", "level912.destroy",          "dummyscene.didShow",
        "dummyscene.willHide", "dummyscene.didHide",        "level912.create",
        "level912.willShow",   "level912.didShow",          "dummyscene.destroy",
    };
    EXPECT_EQ(log, order);
    // The restart built a new room, so it is fetched again instead of using r.
    auto& again = *dynamic_cast<First*>(engine->scenes().current());
    for (int k = 1; k <= 4; ++k) { // dropping in anew
        EXPECT_TRUE(object(again, k).visible);
        // No frame has run since the restart, so the objects are still at their starting height.
        EXPECT_EQ(object(again, k).y, -200);
        EXPECT_TRUE(game::transitionStash()["DROG" + std::to_string(k)].running());
    }
    EXPECT_FALSE(again.isShown("exit"));
    EXPECT_EQ(sounds(), 0);
    engine->runFrames(24);
    // The count starts at 0 again: three right drops do not open the door.
    dragObject(again, 1, kLeft);
    dragObject(again, 2, kRight);
    dragObject(again, 3, kLeft);
    EXPECT_FALSE(again.isShown("exit"));
    dragObject(again, 4, kRight);
    EXPECT_TRUE(again.isShown("exit"));
}

TEST_F(DragSort, AllFourLostRestartsTooAndOutsideDropsDoNot) {
    auto& r = settled();
    dragObject(r, 1, kRight);
    dragObject(r, 2, kLeft);
    dragObject(r, 3, {160, 200}); // still in play
    dragObject(r, 4, kLeft);
    EXPECT_EQ(current(), "level912");
    // An empty log shows that no scene change has begun: three objects are lost, but object 3 is
    // still in play and holds the judging back.
    EXPECT_TRUE(log.empty());
    dragObject(r, 3, kRight);
    EXPECT_EQ(log.front(), "level912.willHide");
    EXPECT_EQ(current(), "level912");
}

TEST_F(DragSort, LeavingWhileTheObjectsDropInCancelsTheirTransitions) {
    enter<First>("level912", 912);
    engine->runFrames(5);
    // Copies are taken because leaving the room empties the stash. They share their state with the
    // originals, so they still report the cancellation.
    std::vector<eng::Transition> drops;
    for (int k = 1; k <= 4; ++k)
        drops.push_back(game::transitionStash()["DROG" + std::to_string(k)]);
    back();
    EXPECT_EQ(current(), "menu");
    for (auto& t : drops)
        EXPECT_TRUE(t.cancelled());
    EXPECT_TRUE(game::transitionStash().empty());
    // Checks the animator as well, since an emptied stash alone would not show that nothing is
    // still moving.
    EXPECT_EQ(engine->animator().runningTransitions(), 0u);
}
