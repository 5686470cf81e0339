// The room framework's mechanisms, each on a small fixture room.

#include "game/timer_transition_cancellation.h"
#include "tests/unit/rooms/room_fixture.h"

#include <filesystem>

using namespace testing_support;
using namespace game::room;

namespace {

// Two views, two exit views chosen by whether the item was taken, an overlay with a row,
// an item with a close-up and a row of its own, an inert item, tiles lying on the main view,
// and a counter. Layering: a, b, tiles, exits, close-up, home, bar; the close-up is not in the
// reset set.
class Mechanics : public Room {
  public:
    Mechanics() : Room(901) {}

  protected:
    void build() override {
        addViews(views(901, {{"a", "a.jpg"}, {"b", "b.jpg"}}));
        auto t1 = symbolTile(40, 40, digitList());
        add("tile1", t1.node);
        Puzzle p;
        p.tiles.push_back(t1.tile);
        p.solution = {{1, 3}};
        p.flag = game::puzzleFlagName(901);
        addPuzzle(p);
        addViews(views(901, {{"exitShown", "c.jpg"}, {"exitHidden", "d.jpg"}}));
        add("closeUp", eng::newImage(art("gem.png"), 200, 200, 160, 200))->visible = false;
        addHomeKey();
        addBriefcase({{"gem", "gem.png", 1}, {"rock", "rock.png", 2, 40, 40, ItemKind::Inert}});
        closeUpOf("gem", "closeUp");
    }
    std::vector<Row> rows() override {
        return {
            {1,
             "a",
             zone(100, 200, 100, 200),
             {},
             sound,
             {hide("a"), show("b"), showItem("gem"), showItem("rock")}},
            {2,
             "b",
             zone(100, 200, 100, 200),
             {flagTrue(), hidden("gem")},
             sound,
             {show("exitHidden")}},
            {3,
             "b",
             zone(100, 200, 100, 200),
             {flagTrue(), shown("gem")},
             sound,
             {show("exitShown")}},
            {4,
             "b",
             zone(0, 50, 250, 300),
             {counterIs("knocks", 1)},
             silent,
             {setCounter("knocks", 2)}},
            {5, "b", zone(0, 50, 250, 300), {}, sound, {setCounter("knocks", 1)}},
            {6, "closeUp", anywhere, {}, silent, {hide("closeUp")}},
            {7, "gem", anywhere, {selected("gem")}, silent, {setCounter("gemRow", 1)}},
            {8, "exitShown", anywhere, {}, sound, {advance()}},
            {9, "exitHidden", anywhere, {}, sound, {advance()}},
        };
    }
    std::vector<std::string> resetSet() override {
        return {"a", "b", "exitShown", "exitHidden", "tile1"};
    }
};

class Framework : public RoomTest {};

} // namespace

TEST_F(Framework, ZonesAreOpenRectanglesTestedWhereTheTouchEnds) {
    auto& r = enter<Mechanics>("level901", 901);
    sounds();
    touch(100, 150); // on the left edge
    touch(150, 200); // on the bottom edge
    EXPECT_TRUE(r.isShown("a"));
    EXPECT_EQ(sounds(), 0);
    engine->touchBegan(1, {10, 10}); // starts outside, ends inside
    engine->touchEnded(1, {101, 199});
    EXPECT_TRUE(r.isShown("b"));
    EXPECT_EQ(sounds(), 1);
    engine->touchBegan(1, {150, 150}); // starts inside, ends outside: nothing
    engine->touchEnded(1, {250, 150});
    EXPECT_FALSE(r.isShown("exitShown"));
}

TEST_F(Framework, TwoExitViewsChosenByARequirementOnAnItemShownOrHidden) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(150, 150);
    r.useUpItem("gem");
    game::globals().flags[game::puzzleFlagName(901)] = true;
    touch(150, 150);
    EXPECT_TRUE(r.isShown("exitHidden"));
    EXPECT_FALSE(r.isShown("exitShown"));
    EXPECT_TRUE(r.isShown("b")); // the view stays shown under the exit view
    // Layering follows the order of building: views, tiles, exit views, close-up, home, bar.
    auto& kids = r.view().children();
    auto at = [&](const std::string& name) {
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == r.find(name))
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("a"), at("b"));
    EXPECT_LT(at("b"), at("tile1"));
    EXPECT_LT(at("tile1"), at("exitShown"));
    EXPECT_LT(at("exitHidden"), at("closeUp"));
    EXPECT_LT(at("closeUp"), at("gem"));
}

TEST_F(Framework, ItemSelectionCloseUpAndTheItemsOwnRow) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(150, 150);
    sounds();
    touch(30, 390); // select: the selection's sound, then the close-up's own
    EXPECT_TRUE(r.isSelected("gem"));
    EXPECT_TRUE(r.isShown("closeUp"));
    EXPECT_EQ(r.get("gem").exposure, 1.2);
    EXPECT_EQ(sounds(), 2);
    EXPECT_EQ(r.counter("gemRow"), 1); // the row on the item ran after its handlers
    touch(160, 200);                   // the row on the overlay hides it
    EXPECT_FALSE(r.isShown("closeUp"));
    EXPECT_TRUE(r.isSelected("gem"));
    touch(30, 390); // deselect: silent, the close-up stays hidden
    EXPECT_FALSE(r.isSelected("gem"));
    EXPECT_EQ(r.get("gem").exposure, 0);
    EXPECT_EQ(sounds(), 0);
    touch(80, 390); // the inert item selects nothing and plays no sound
    EXPECT_FALSE(r.isSelected("rock"));
    EXPECT_EQ(r.get("rock").exposure, 0);
    EXPECT_EQ(sounds(), 0);
}

TEST_F(Framework, ARequirementOnAnItemUsedUpWhileSelectedStillHolds) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(150, 150);
    touch(30, 390);
    r.useUpItem("gem");
    EXPECT_TRUE(selected("gem").holds(r));
    EXPECT_FALSE(r.get("gem").visible);
}

TEST_F(Framework, CountersAndTheFirstRowThatHolds) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(150, 150);
    sounds();
    touch(25, 275); // row 4 needs knocks 1: row 5 fires
    EXPECT_EQ(r.counter("knocks"), 1);
    EXPECT_EQ(sounds(), 1);
    touch(25, 275); // now row 4 fires, silently, and row 5 is not tested
    EXPECT_EQ(r.counter("knocks"), 2);
    EXPECT_EQ(sounds(), 0);
}

TEST_F(Framework, TilesLyingOnAViewStepAndTheBackKeyHidesTheResetSet) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(40, 40);
    touch(40, 40);
    EXPECT_EQ(r.get("tile1").text, "1");
    EXPECT_TRUE(r.flagValue());
    touch(150, 150); // to view b
    touch(30, 390);  // the close-up is up
    sounds();
    back();
    EXPECT_EQ(sounds(), 1);
    EXPECT_TRUE(r.isShown("a"));
    EXPECT_FALSE(r.isShown("b"));
    EXPECT_FALSE(r.isShown("tile1"));  // in the reset set
    EXPECT_TRUE(r.isShown("closeUp")); // not in it
    EXPECT_TRUE(r.isSelected("gem"));  // items are never reset
    back();
    EXPECT_EQ(engine->scenes().currentName(), "menu");
}

TEST_F(Framework, TheHomeButtonAsksFirst) {
    auto& r = enter<Mechanics>("level901", 901);
    touch(150, 150);
    sounds();
    touch(290, 390);
    ASSERT_EQ(engine->alerts().size(), 1u);
    EXPECT_EQ(engine->alerts().back().title, "Main Menu");
    EXPECT_EQ(sounds(), 0);
    engine->answerAlert("No, Thanks");
    EXPECT_TRUE(r.isShown("b"));
    touch(290, 390);
    engine->answerAlert("Yes");
    EXPECT_EQ(engine->scenes().currentName(), "menu");
}

TEST_F(Framework, TheAdvanceRaisesTheRoomSavesAndGoesOn) {
    struct Case {
        int room, lastOpened, savedAfter;
    };
    for (Case c : {Case{73, 90, 90}, Case{90, 90, 91}, Case{60, 51, 61}}) {
        auto& r = enter<Mechanics>("level901", 901);
        game::globals().levelInPlay = c.room;
        // Each case starts from its own progress: a saved higher one would be kept.
        std::filesystem::remove(engine->store().pathOf("settings.json"));
        game::gamesettings()["lastLevelOpened"] = c.lastOpened;
        touch(150, 150);
        game::globals().flags[game::puzzleFlagName(901)] = true;
        touch(150, 150); // gem shown: exitShown
        ASSERT_TRUE(r.isShown("exitShown"));
        sounds();
        touch(160, 100);
        EXPECT_EQ(sounds(), 1); // one click for a row with sound whose effect is the advance
        EXPECT_EQ(game::globals().levelInPlay, c.room + 1);
        // The save waits for the next room's first frame.
        EXPECT_TRUE(engine->workAfterFrame());
        engine->runAfterFrame();
        EXPECT_EQ(engine->store().load("settings.json").value()["lastLevelOpened"], c.savedAfter);
        EXPECT_EQ(engine->scenes().currentName(), "level" + std::to_string(c.room + 1));
    }
}

namespace {

// Pieces with a threshold of 3, joined into a whole.
class Pieces : public Room {
  public:
    Pieces() : Room(902) {}
    int joined = 0;

  protected:
    void build() override {
        addViews(views(902, {{"a", "a.jpg"}}));
        addHomeKey();
        addBriefcase({{"p1", "p1.png", 1, 40, 40, ItemKind::Piece},
                      {"p2", "p2.png", 2, 40, 40, ItemKind::Piece},
                      {"whole", "whole.png", 3}});
    }
    std::vector<Row> rows() override { return {}; }
    std::vector<std::string> resetSet() override { return {"a"}; }
    int pieceThreshold() const override { return 3; }
    void onPiecesJoined() override {
        ++joined;
        setVisible("p1", false);
        setVisible("p2", false);
        setVisible("whole", true);
    }
};

} // namespace

TEST_F(Framework, PieceCountReachesItsThresholdOnSelectingTapsOnly) {
    auto& r = enter<Pieces>("level902", 902);
    r.setVisible("p1", true);
    r.setVisible("p2", true);
    sounds();
    touch(30, 390); // count 1, p1 selected
    touch(30, 390); // deselecting tap: count 0, silent
    EXPECT_EQ(sounds(), 1);
    EXPECT_FALSE(r.isSelected("p1"));
    touch(30, 390); // 1
    touch(80, 390); // 2 (p1 loses its selection without counting down)
    EXPECT_EQ(r.joined, 0);
    touch(30, 390); // 3: joined
    EXPECT_EQ(r.joined, 1);
    EXPECT_TRUE(r.isShown("whole"));
    EXPECT_EQ(r.get("p1").exposure, 1.2);
}

namespace {

// A room with a running transition in its stash, for leak counts.
class Busy : public Room {
  public:
    Busy() : Room(903) {}

  protected:
    void build() override {
        addViews(views(903, {{"a", "a.jpg"}, {"b", "b.jpg"}}));
        addHomeKey();
        addBriefcase({{"thing", "thing.png", 1}});
        auto mover = add("mover", eng::newRect(0, 0, 10, 10));
        game::stashTransition("MVN", eng::engine().animator().to(mover, &eng::Node::x, 300, 5000));
    }
    std::vector<Row> rows() override {
        return {{1, "a", anywhere, {}, sound, {hide("a"), show("b")}}};
    }
    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

} // namespace

TEST_F(Framework, LeavingARoomReleasesItsObjectsHandlersAndTransitions) {
    engine->scenes().gotoScene("menu");
    const auto nodes = engine->liveNodes(), handlers = engine->liveHandlers();
    const auto keys = engine->keyListenerCount();
    enter<Busy>("level903", 903);
    ASSERT_EQ(game::transitionStash().size(), 1u);
    auto t = game::transitionStash().at("MVN");
    EXPECT_TRUE(t.running());
    engine->scenes().gotoScene("menu");
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.cancelled());
    EXPECT_TRUE(game::transitionStash().empty());
    EXPECT_EQ(engine->liveNodes(), nodes);
    EXPECT_EQ(engine->liveHandlers(), handlers);
    EXPECT_EQ(engine->keyListenerCount(), keys);
}

TEST_F(Framework, TheRestartSceneBringsARoomBackInItsInitialState) {
    auto& first = enter<Busy>("level903", 903);
    touch(160, 100);
    ASSERT_TRUE(first.isShown("b"));
    std::vector<std::string> seen;
    game::globals().sceneToReLoad = "level903";
    engine->scenes().gotoScene("dummyscene");
    auto* again = dynamic_cast<Busy*>(engine->scenes().current());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(engine->scenes().currentName(), "level903");
    EXPECT_TRUE(again->isShown("a"));
    EXPECT_FALSE(again->isShown("b"));
    EXPECT_EQ(engine->scenes().sceneCount(), 1u);             // the restart scene is gone too
    EXPECT_TRUE(game::transitionStash().at("MVN").running()); // the new room's own
}

// A room shows its own backdrop behind the stage while it is shown, and takes it away when it
// is left.
TEST_F(Framework, ARoomsBackdropGoesWithIt) {
    auto& r = enter<Mechanics>("level97", 97);
    EXPECT_EQ(engine->backdrop(), r.art(game::room::kBackdrop));
    engine->scenes().gotoScene("menu");
    EXPECT_EQ(engine->backdrop(), "");
}
