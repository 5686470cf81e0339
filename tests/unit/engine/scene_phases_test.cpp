// Scene phases in the order of a change, and changes asked for inside a phase.

#include "tests/unit/engine/engine_fixture.h"

using namespace testing_support;
using Log = std::vector<std::string>;

// Each test starts with the scene "test" already shown and clears `phases` just before the change
// it checks, so the log holds only what that change caused.
class Phases : public EngineTest {};

TEST_F(Phases, AChangeHidesTheOldSceneThenCreatesAndShowsTheNewOne) {
    scenes().registerScene("b", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "b");
        // By the time b is shown, "test" is hidden, so this discards it at once; that puts
        // test.destroy after b.didShow and leaves one scene.
        s->onDidShow = [this] { scenes().removeHidden(); };
        return s;
    });
    phases.clear();
    scenes().gotoScene("b");
    EXPECT_EQ(phases, (Log{"test.willHide", "test.didHide", "b.create", "b.willShow", "b.didShow",
                           "test.destroy"}));
    EXPECT_EQ(scenes().sceneCount(), 1u);
}

TEST_F(Phases, AChangeAskedForInsideAPhaseRunsOnceTheChangeHasFinished) {
    // "relay" goes on to "b" from its shown phase, as the restart scene does.
    scenes().registerScene("relay", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "relay");
        // Discarding one phase earlier than b does works too, as "test" is already hidden; its
        // destroy then falls between relay.willShow and relay.didShow.
        s->onWillShow = [this] { scenes().removeHidden(); };
        s->onDidShow = [this] {
            scenes().gotoScene("b");
            // Logged as soon as gotoScene returns; standing before relay.willHide, it proves the
            // request was only queued.
            phases.push_back("relay asked");
        };
        return s;
    });
    scenes().registerScene("b", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "b");
        s->onDidShow = [this] { scenes().removeHidden(); };
        return s;
    });
    phases.clear();
    scenes().gotoScene("relay");
    EXPECT_EQ(phases,
              (Log{"test.willHide", "test.didHide", "relay.create", "relay.willShow",
                   "test.destroy", "relay.didShow", "relay asked", "relay.willHide",
                   "relay.didHide", "b.create", "b.willShow", "b.didShow", "relay.destroy"}));
    EXPECT_EQ(scenes().currentName(), "b");
}

TEST_F(Phases, SeveralQueuedChangesRunInTheOrderAskedFor) {
    for (const char* name : {"a", "b"})
        scenes().registerScene(name, [this, name] {
            // `name` is captured by value because the factory runs at a later gotoScene, when the
            // loop variable is gone.
            auto s = std::make_unique<ProbeScene>(&phases, name);
            s->onDidShow = [this] { scenes().removeHidden(); };
            return s;
        });
    // Asked inside a phase, and inside a touch handler: a first, then b.
    scenes().registerScene("relay", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "relay");
        // Relay discards nothing, so "test" stays hidden until a is shown, and a's removeHidden
        // then destroys both relay and "test".
        s->onDidShow = [this] {
            scenes().gotoScene("a");
            scenes().gotoScene("b");
        };
        return s;
    });
    phases.clear();
    scenes().gotoScene("relay");
    EXPECT_EQ(phases, (Log{"test.willHide", "test.didHide", "relay.create", "relay.willShow",
                           "relay.didShow", "relay.willHide", "relay.didHide", "a.create",
                           "a.willShow", "a.didShow", "relay.destroy", "test.destroy", "a.willHide",
                           "a.didHide", "b.create", "b.willShow", "b.didShow", "a.destroy"}));
    EXPECT_EQ(scenes().currentName(), "b");

    auto r = eng::newRect(100, 100, 50, 50);
    stage().insert(r);
    r->addTouchHandler([this](eng::TouchEvent& ev) {
        // The handler gets the touch's Began as well; without this check both changes would be
        // asked for twice.
        if (ev.phase != eng::TouchPhase::Ended)
            return;
        scenes().gotoScene("a");
        scenes().gotoScene("test");
    });
    phases.clear();
    engine->touchBegan(1, {100, 100});
    engine->touchEnded(1, {100, 100});
    // "test" was destroyed above, so it is created afresh here. Nothing calls removeHidden after
    // it is shown, so a is hidden but not destroyed.
    EXPECT_EQ(phases,
              (Log{"b.willHide", "b.didHide", "a.create", "a.willShow", "a.didShow", "b.destroy",
                   "a.willHide", "a.didHide", "test.create", "test.willShow", "test.didShow"}));
}

TEST_F(Phases, AHiddenSceneIsKeptUntilDiscardedAndShownAgainWithoutCreate) {
    // No removeHidden hook here: "test" survives being hidden, and going back to it logs no
    // test.create.
    scenes().registerScene("b", [this] { return std::make_unique<ProbeScene>(&phases, "b"); });
    scenes().gotoScene("b");
    phases.clear();
    scenes().gotoScene("test");
    EXPECT_EQ(phases, (Log{"b.willHide", "b.didHide", "test.willShow", "test.didShow"}));
    EXPECT_TRUE(scenes().find("test")->view().visible);
    EXPECT_FALSE(scenes().find("b")->view().visible);
}

TEST_F(Phases, GoingToTheSceneShownDoesNothingAndUnknownNamesAreRefused) {
    phases.clear();
    scenes().gotoScene("test");
    scenes().gotoScene("no such scene");
    // One empty log covers both calls: neither gets as far as a willHide for the scene shown.
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(scenes().currentName(), "test");
}
