// Touch delivery, taps, claiming, following and scene changes during delivery.

#include "tests/unit/engine/engine_fixture.h"

using namespace testing_support;

using Log = std::vector<std::string>;

class Delivery : public EngineTest {};

TEST_F(Delivery, ReceiversAreFixedWhenTheTouchEnds) {
    Log log;
    auto bottom = addRect(100, 100, 50, 50);
    auto middle = addRect(100, 100, 50, 50);
    auto top = addRect(100, 100, 50, 50);
    auto shownLater = addRect(100, 100, 50, 50);
    shownLater->visible = false;
    onEnd(bottom, log, "bottom");
    onEnd(middle, log, "middle");
    onEnd(shownLater, log, "shownLater");
    // The top one shows an object (not in the list) and hides the middle one (skipped).
    onEnd(top, log, "top", [&] {
        shownLater->visible = true;
        middle->visible = false;
    });
    touch(100, 100);
    EXPECT_EQ(log, (Log{"top", "bottom"}));
}

TEST_F(Delivery, DestroyedReceiversAreSkipped) {
    Log log;
    auto bottom = addRect(100, 100, 50, 50);
    auto top = addRect(100, 100, 50, 50);
    onEnd(bottom, log, "bottom");
    eng::Node* b = bottom.get();
    onEnd(top, log, "top", [b] { b->removeSelf(); });
    bottom.reset(); // only the stage held it
    touch(100, 100);
    EXPECT_EQ(log, (Log{"top"}));
}

TEST_F(Delivery, SeveralHandlersRunInAttachOrderAndOneCanBeDetached) {
    Log log;
    auto r = addRect(100, 100, 50, 50);
    onEnd(r, log, "first");
    auto second = onEnd(r, log, "second");
    onEnd(r, log, "third");
    touch(100, 100);
    r->removeTouchHandler(second);
    touch(100, 100);
    EXPECT_EQ(log, (Log{"first", "second", "third", "first", "third"}));
}

TEST_F(Delivery, AHandlerDetachedBeforeItsTurnDoesNotRun) {
    Log log;
    auto r = addRect(100, 100, 50, 50);
    eng::HandlerId second = 0;
    onEnd(r, log, "first", [&] { r->removeTouchHandler(second); });
    second = onEnd(r, log, "second");
    touch(100, 100);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(Delivery, TapsFollowTheTouchEndWithReceiversFixedTogether) {
    Log log;
    auto view = addRect(160, 240, 320, 480);
    auto tile = addRect(100, 100, 50, 50);
    tile->visible = false;
    tile->addTapHandler([&](eng::TouchEvent&) { log.push_back("tile tap"); });
    view->addTapHandler([&](eng::TouchEvent&) { log.push_back("view tap"); });
    onEnd(view, log, "view end", [&] { tile->visible = true; }); // a panel opening
    touch(100, 100);
    EXPECT_EQ(log, (Log{"view end", "view tap"}));
    log.clear();
    touch(100, 100); // now the tile is there from the start
    EXPECT_EQ(log, (Log{"view end", "tile tap", "view tap"}));
}

TEST_F(Delivery, ATouchThatMovesFarIsNoTap) {
    int taps = 0;
    auto r = addRect(160, 240, 320, 480);
    r->addTapHandler([&](eng::TouchEvent&) { ++taps; });
    struct Case {
        double dx, dy;
        int taps;
    };
    for (Case c : {Case{0, 0, 1}, Case{10, -10, 1}, Case{10.5, 0, 0}, Case{0, -11, 0}}) {
        taps = 0;
        engine->touchBegan(1, {100, 100});
        engine->touchEnded(1, {100 + c.dx, 100 + c.dy});
        EXPECT_EQ(taps, c.taps) << c.dx << "," << c.dy;
    }
}

TEST_F(Delivery, AClaimedTouchGoesToItsOwnerAlone) {
    Log log;
    auto below = addRect(100, 100, 200, 200);
    auto owner = addRect(100, 100, 50, 50);
    below->addTouchHandler([&](eng::TouchEvent& ev) {
        log.push_back("below " + std::to_string(static_cast<int>(ev.phase)));
    });
    owner->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Began)
            engine->setFocus(ev.touchId, ev.target);
        log.push_back("owner " + std::to_string(static_cast<int>(ev.phase)));
    });
    engine->touchBegan(1, {100, 100});
    engine->touchMoved(1, {180, 180}); // off the owner, on below
    engine->touchEnded(1, {180, 180});
    EXPECT_EQ(log, (Log{"owner 0", "owner 1", "owner 2"}));
}

TEST_F(Delivery, AFollowerGetsMovesWhereverTheFingerGoesWithoutClaiming) {
    Log log;
    auto other = addRect(250, 250, 60, 60);
    auto dragged = addRect(50, 50, 40, 40);
    onEnd(other, log, "other");
    dragged->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Began)
            engine->follow(ev.touchId, ev.target);
        if (ev.phase == eng::TouchPhase::Moved) {
            ev.target->x = ev.pos.x;
            ev.target->y = ev.pos.y;
        }
        if (ev.phase == eng::TouchPhase::Ended)
            log.push_back("dragged");
    });
    engine->touchBegan(1, {50, 50});
    engine->touchMoved(1, {250, 250}); // one fast jump
    EXPECT_EQ(dragged->x, 250);
    engine->touchEnded(1, {250, 250});
    EXPECT_EQ(log, (Log{"dragged", "other"}));
}

TEST_F(Delivery, AFollowersTouchEndGoesWhereTheFingerIsNotToTheFollower) {
    Log log;
    auto other = addRect(250, 250, 60, 60);
    auto follower = addRect(50, 50, 40, 40); // stays where it is
    onEnd(other, log, "other");
    int moves = 0;
    follower->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Began)
            engine->follow(ev.touchId, ev.target);
        if (ev.phase == eng::TouchPhase::Moved)
            ++moves;
        if (ev.phase == eng::TouchPhase::Ended)
            log.push_back("follower");
    });
    engine->touchBegan(1, {50, 50});
    engine->touchMoved(1, {250, 250});
    engine->touchEnded(1, {250, 250});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(log, (Log{"other"}));
}

TEST_F(Delivery, ALaterHandlerOnANodeAnEarlierHandlerHidIsSkipped) {
    for (bool hideGroup : {false, true}) {
        Log log;
        auto group = eng::newGroup();
        stage().insert(group);
        auto r = eng::newRect(100, 100, 50, 50);
        group->insert(r);
        onEnd(r, log, "first", [&] { (hideGroup ? group : r)->visible = false; });
        onEnd(r, log, "second");
        touch(100, 100);
        EXPECT_EQ(log, (Log{"first"})) << (hideGroup ? "its group hidden" : "itself hidden");
        group->removeSelf();
    }
}

TEST_F(Delivery, ASceneChangeStopsTheDeliveryAndTheTap) {
    Log log;
    scenes().registerScene("other",
                           [this] { return std::make_unique<ProbeScene>(&phases, "other"); });
    auto below = addRect(100, 100, 50, 50);
    auto top = addRect(100, 100, 50, 50);
    onEnd(below, log, "below");
    below->addTapHandler([&](eng::TouchEvent&) { log.push_back("tap"); });
    onEnd(top, log, "top", [&] {
        scenes().gotoScene("other");
        log.push_back(scenes().currentName()); // not yet: the change waits for the handler
    });
    touch(100, 100);
    EXPECT_EQ(log, (Log{"top", "test"}));
    EXPECT_EQ(scenes().currentName(), "other");
}

TEST_F(Delivery, NothingIsDestroyedWhileItsHandlerRuns) {
    scenes().registerScene("other", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "other");
        s->onDidShow = [this] { scenes().removeHidden(); };
        return s;
    });
    auto r = addRect(100, 100, 50, 50);
    bool stillThere = false;
    eng::NodeRef ref = r;
    r->addTouchHandler([&](eng::TouchEvent& ev) {
        if (ev.phase != eng::TouchPhase::Ended)
            return;
        scenes().gotoScene("other");
        stillThere = !ref.expired() && scenes().find("test") != nullptr;
    });
    r.reset();
    touch(100, 100);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(ref.expired()); // destroyed once the change ran
}

TEST_F(Delivery, HiddenGroupsAndTransparentObjectsReceiveNothingButAlmostTransparentOnesDo) {
    Log log;
    auto group = eng::newGroup();
    stage().insert(group);
    auto inGroup = eng::newRect(100, 100, 50, 50);
    group->insert(inGroup);
    onEnd(inGroup, log, "inGroup");
    auto clear = addRect(100, 100, 50, 50);
    clear->alpha = 0;
    onEnd(clear, log, "clear");
    auto faint = addRect(100, 100, 50, 50);
    faint->alpha = 0.01;
    onEnd(faint, log, "faint");
    group->visible = false;
    touch(100, 100);
    EXPECT_EQ(log, (Log{"faint"}));
}
