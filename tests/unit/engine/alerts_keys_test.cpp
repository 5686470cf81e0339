// Alerts stacking, touches and the back key on them, and the back key's system action.

#include "tests/unit/engine/engine_fixture.h"

using namespace testing_support;

// Drives the headless engine through alerts and the back key and checks who receives each input.
// While an alert is up, it takes touches and the back key before the scene does. Its callback gets
// the number of the chosen button, counted from 1, or 0 when the back key closes the alert. With
// no alert up the key goes to the listeners, and a press that none consumes becomes a quit
// request.
class Alerts : public EngineTest {};

TEST_F(Alerts, StackNewestOnTopAndTheBackKeyClosesOnlyTheTopmost) {
    std::vector<int> answers;
    int keys = 0;
    engine->addKeyListener([&](const eng::KeyEvent&) {
        ++keys;
        return true;
    });
    // The tens digit tells which alert answered: 20 is Second closed with no button, 12 is First
    // answered with its button 2, "B".
    engine->showAlert("First", "", {"A", "B"}, [&](int b) { answers.push_back(10 + b); });
    engine->showAlert("Second", "", {"C"}, [&](int b) { answers.push_back(20 + b); });
    ASSERT_EQ(engine->alerts().back().title, "Second");
    engine->backDown();
    engine->backUp();
    EXPECT_EQ(answers, (std::vector<int>{20})); // closed without choosing a button
    EXPECT_EQ(keys, 0);                         // the scene did not see the key
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_TRUE(engine->answerAlert("B"));
    EXPECT_EQ(answers, (std::vector<int>{20, 12}));
    EXPECT_TRUE(engine->alerts().empty());
}

TEST_F(Alerts, WhileUpTouchesGoToTheAlertAlone) {
    int sceneTouches = 0;
    auto r = addRect(160, 240, 320, 480);
    r->addTouchHandler([&](eng::TouchEvent&) { ++sceneTouches; });
    int answer = -1;
    engine->showAlert("Main Menu", "Would you like to go back to main menu?", {"No, Thanks", "Yes"},
                      [&](int b) { answer = b; });
    touch(5, 5); // outside the dialog
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_EQ(answer, -1);
    // This list is indexed from 0 while the callback counts from 1, so at(1) is "Yes" and is
    // reported as 2.
    auto button = engine->alerts().back().buttonNodes.at(1).lock();
    ASSERT_TRUE(button);
    touch(button->x, button->y);
    EXPECT_EQ(answer, 2);
    touch(5, 5);
    EXPECT_GT(sceneTouches, 0);
}

TEST_F(Alerts, AnAlertOutlivesTheSceneThatOpenedIt) {
    scenes().registerScene("b", [this] {
        auto s = std::make_unique<ProbeScene>(&phases, "b");
        // Drops the scene "test", which was current when the alert was opened.
        s->onDidShow = [this] { scenes().removeHidden(); };
        return s;
    });
    engine->showAlert("Rate our game", "", {"Sure", "No"}, {});
    scenes().gotoScene("b");
    EXPECT_EQ(engine->alerts().size(), 1u);
}

TEST_F(Alerts, ABackPressThatNothingConsumesAsksTheSystemToLeave) {
    int listener = engine->addKeyListener([](const eng::KeyEvent& k) {
        return k.phase == eng::KeyPhase::Down; // consumes the press
    });
    engine->backDown();
    EXPECT_FALSE(engine->quitRequested());
    engine->removeKeyListener(listener);
    engine->backDown();
    EXPECT_TRUE(engine->quitRequested());
}
