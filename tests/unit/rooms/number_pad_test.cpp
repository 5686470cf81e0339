// The number pad on a fixture room: its slide-in, its keys, Clear stopping a slide, the right
// code, the back key and leaving the room.

#include "game/timer_transition_cancellation.h"
#include "rooms/framework/utility.h"
#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;
using namespace game::room;
namespace utility = game::utility;

namespace {

// Views a (main) and e; the exit view x over them, then the pad with the code "86", the home
// button and the bar. a's zone leads to e; e's zone slides the pad in; x advances.
class PadRoom : public Room {
  public:
    PadRoom() : Room(911) {}

  protected:
    void build() override {
        addViews(views(911, {{"a", "a.jpg"}, {"e", "e.jpg"}, {"x", "x.jpg"}}));
        addNumPad(*this, "86");
        addHomeKey();
        addBriefcase({});
    }
    std::vector<Row> rows() override {
        return {
            {1, "a", zone(0, 100, 0, 100), {}, sound, {hide("a"), show("e")}},
            {2, "e", zone(200, 320, 0, 100), {}, sound, {slideNumPad()}},
            {3, "x", anywhere, {}, sound, {advance()}},
        };
    }
    std::vector<std::string> resetSet() override { return {"a", "e", "x"}; }
    std::string exitPicture() override { return "x"; }
};

struct KeyPos {
    double x, y;
};
const KeyPos kDigit[10] = {{190, 301}, {76, 187},  {132, 187}, {190, 187}, {246, 187},
                           {76, 244},  {132, 244}, {190, 244}, {246, 244}, {132, 301}};
const KeyPos kClear{110, 355}, kEnter{212, 355};

class NumberPad : public RoomTest {
  protected:
    PadRoom& enterPadRoom() {
        auto& r = enter<PadRoom>("level911", 911);
        touch(50, 50); // to view e
        sounds();
        return r;
    }
    eng::Node& pad(PadRoom& r) { return r.get(kNumPad); }
    eng::Node& display(PadRoom& r) {
        for (auto& c : pad(r).children())
            if (c->kind == eng::Kind::Text)
                return *c;
        throw std::logic_error("the pad has no display");
    }
    void slideIn() { touch(260, 50); }
    // Keys are touched where they are on screen: the pad's offset moves them.
    void key(PadRoom& r, KeyPos k) { touch(k.x + pad(r).x, k.y); }
    void type(PadRoom& r, const std::string& digits) {
        for (char d : digits)
            key(r, kDigit[d - '0']);
    }
};

} // namespace

TEST_F(NumberPad, WaitsOffScreenThenSlidesInLinearlyIn300msWithOneClick) {
    auto& r = enterPadRoom();
    EXPECT_TRUE(pad(r).visible);
    EXPECT_EQ(pad(r).x, utility::kPadAway);
    EXPECT_EQ(display(r).text, "");
    slideIn();
    EXPECT_EQ(sounds(), 1); // the row's sound and the slide-in's are one click
    ASSERT_TRUE(game::transitionStash().count("MVN"));
    EXPECT_TRUE(game::transitionStash()["MVN"].running());
    engine->runFrames(3); // 100 ms of 300
    EXPECT_NEAR(pad(r).x, 520.0 * 2 / 3, 1e-9);
    engine->runFrames(6);
    EXPECT_EQ(pad(r).x, utility::kPadInUse);
    EXPECT_FALSE(game::transitionStash()["MVN"].running());
}

TEST_F(NumberPad, DigitsAppendSilentlyAndAWrongCodeEmptiesTheDisplayAndKeepsThePad) {
    auto& r = enterPadRoom();
    slideIn();
    engine->runFrames(9);
    sounds();
    for (const std::string wrong : {"861", "8", "68", "086", ""}) {
        type(r, wrong);
        EXPECT_EQ(display(r).text, wrong);
        key(r, kEnter);
        EXPECT_EQ(display(r).text, "") << wrong;
        EXPECT_TRUE(pad(r).visible) << wrong;
        EXPECT_EQ(pad(r).x, utility::kPadInUse) << wrong;
        EXPECT_FALSE(r.isShown("x")) << wrong;
    }
    type(r, "1234567890123");
    EXPECT_EQ(display(r).text, "1234567890123"); // no length limit
    EXPECT_EQ(sounds(), 0);
}

TEST_F(NumberPad, TheRightCodeShowsTheExitPictureAndHidesThePadForGood) {
    auto& r = enterPadRoom();
    EXPECT_EQ(game::globals().exitPicture.lock().get(), &r.get("x"));
    slideIn();
    engine->runFrames(9);
    type(r, "86");
    sounds();
    key(r, kEnter);
    EXPECT_EQ(sounds(), 0);
    EXPECT_TRUE(r.isShown("x"));
    EXPECT_TRUE(r.isShown("e")); // the view beneath stays
    EXPECT_FALSE(pad(r).visible);
    // The slide-in spot still clicks, but no pad comes: x lies above e and takes the touch
    // too, so step back to e first.
    r.setVisible("x", false);
    slideIn();
    EXPECT_EQ(sounds(), 1);
    engine->runFrames(9);
    EXPECT_FALSE(pad(r).visible);
    for (auto& n : engine->receiversAt({kEnter.x, kEnter.y}, false))
        EXPECT_NE(n->parent(), &pad(r)); // its keys take nothing any more
}

TEST_F(NumberPad, ClearEmptiesAndPutsThePadAwayAtOnceAlsoMidSlide) {
    auto& r = enterPadRoom();
    slideIn();
    engine->runFrames(9);
    type(r, "8");
    key(r, kClear);
    EXPECT_EQ(display(r).text, "");
    EXPECT_EQ(pad(r).x, utility::kPadAway);
    slideIn();
    engine->runFrames(6); // 200 ms: Clear is on screen, the slide not finished
    ASSERT_GT(pad(r).x, 0);
    type(r, "6");
    key(r, kClear);
    EXPECT_EQ(pad(r).x, utility::kPadAway);
    engine->runFrames(15);
    EXPECT_EQ(pad(r).x, utility::kPadAway); // the slide was stopped: the pad stays away
    slideIn();
    engine->runFrames(9);
    EXPECT_EQ(pad(r).x, utility::kPadInUse);
    EXPECT_EQ(display(r).text, "");
}

TEST_F(NumberPad, ClearStopsEverySlideInEvenWhenTheSpotWasTouchedTwice) {
    auto& r = enterPadRoom();
    slideIn();
    engine->runFrames(2);
    slideIn(); // a second slide-in from where the pad is
    EXPECT_EQ(sounds(), 2);
    engine->runFrames(6);
    ASSERT_GT(pad(r).x, 0);
    key(r, kClear);
    engine->runFrames(15);
    EXPECT_EQ(pad(r).x, utility::kPadAway);
}

TEST_F(NumberPad, TheBackKeyLeavesThePadWhereItIsAndItKeepsWorking) {
    auto& r = enterPadRoom();
    slideIn();
    engine->runFrames(9);
    type(r, "8");
    back();
    EXPECT_TRUE(r.isShown("a"));
    EXPECT_FALSE(r.isShown("e"));
    EXPECT_EQ(pad(r).x, utility::kPadInUse);
    EXPECT_TRUE(pad(r).visible);
    EXPECT_EQ(display(r).text, "8");
    type(r, "6");
    key(r, kEnter);
    EXPECT_TRUE(r.isShown("x"));
}

TEST_F(NumberPad, LeavingTheRoomMidSlideCancelsTheSlide) {
    auto& r = enterPadRoom();
    slideIn();
    eng::Transition slide = game::transitionStash()["MVN"];
    engine->runFrames(3);
    back(); // to view a: the slide goes on
    EXPECT_TRUE(slide.running());
    EXPECT_TRUE(r.isShown("a"));
    back(); // to the menu
    EXPECT_EQ(engine->scenes().currentName(), "menu");
    EXPECT_TRUE(slide.cancelled());
    EXPECT_TRUE(game::transitionStash().empty());
}
