// The main menu and the level select on the headless game: their configuration, what they
// hand to the platform, how they are stacked, and what they attach while shown.

#include "engine/display/scroll_view.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "tests/unit/rooms/room_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using testing_support::RoomTest;

namespace {

// Drives the main menu and the level select by touch coordinates on the headless engine, then
// checks what comes out: alerts, records of what the platform was asked to open, scene names and
// the node tree. The fixture's lookups search whichever scene is current at the time of the call,
// so they give different results before and after a change of scene. The settings are shared with
// the game, and a test has to write them before the scene that reads them is built or shown again.
class MenuTest : public RoomTest {
  protected:
    eng::Node& scene() { return engine->scenes().current()->view(); }
    // The image of the given file directly in the current scene, or in one of its groups.
    eng::Node* image(const std::string& file) {
        eng::Node* found = nullptr;
        // The walk goes on after a hit, so the check on found is what keeps the first match.
        eng::forEachNode(scene(), [&](eng::Node& n) {
            if (n.kind == eng::Kind::Image && n.file == file && !found)
                found = &n;
        });
        return found;
    }
    // A labelled button is a group of exactly two children, the picture and then its text. The
    // picture is returned because the tap handler sits on it; null means that no such label stands
    // directly in the current scene.
    eng::Node* buttonImage(const std::string& label) {
        for (auto& c : scene().children())
            if (c->kind == eng::Kind::Group && c->children().size() == 2 &&
                c->children()[1]->text == label)
                return c->children()[0].get();
        return nullptr;
    }
    // Something must have been opened already, since the list may not be empty here.
    const eng::OpenRecord& lastOpened() { return engine->opened().back(); }
    void revisit() { // through the level select and back
        touch(160, 260);
        ASSERT_EQ(engine->scenes().currentName(), "levels");
        back();
        ASSERT_EQ(engine->scenes().currentName(), "menu");
    }
};

// The characters are taken as unsigned because isdigit is undefined for negative values.
bool nineDigits(const std::string& s) {
    return s.size() == 9 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Three non-empty parts with two dots between them: "a.b.c" passes, "a..b" and ".a.b" do not. The
// dot count comes first, so front and back are never asked of an empty string.
bool reverseDomain(const std::string& s) {
    auto dots = std::count(s.begin(), s.end(), '.');
    return dots == 2 && s.front() != '.' && s.back() != '.' && s.find("..") == std::string::npos;
}

TEST_F(MenuTest, ConfigurationIsOurOwnAndHasItsForm) {
    const auto& g = game::globals();
    EXPECT_EQ(g.gameRecommText.size(), 50u);
    // The first link follows the colon directly in the shared message, so the text has to end with
    // it and stay on one line.
    EXPECT_EQ(g.gameRecommText.back(), ':');
    EXPECT_EQ(g.gameRecommText.find('\n'), std::string::npos);
    for (auto* id : {&g.iOSAppId, &g.otherGameAppId})
        EXPECT_TRUE(nineDigits(*id)) << *id;
    for (auto* p : {&g.googlePlayPackageName, &g.otherGamePackageName})
        EXPECT_TRUE(reverseDomain(*p)) << *p;
    EXPECT_NE(g.iOSAppId, g.otherGameAppId);
    // A search backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (auto* link : {&g.iTunesLink, &g.googlePlayLink, &g.guideLink})
        EXPECT_EQ(link->rfind("https://fiftyrooms.example/", 0), 0u) << *link;
    EXPECT_EQ(g._W, 320);
    EXPECT_EQ(g._hH, 240);
    EXPECT_EQ(g.rateUsPopupFrequency, 200);
}

TEST_F(MenuTest, ShareHandsTheRecommendationToMailAndSms) {
    const std::string body = "Can you escape all fifty locked rooms? Get it now:"
                             "https://fiftyrooms.example/google-play - "
                             "https://fiftyrooms.example/app-store";
    touch(160, 340);
    ASSERT_EQ(engine->alerts().size(), 1u);
    const auto& a = engine->alerts().back();
    EXPECT_EQ(a.title, "Share our Game");
    EXPECT_EQ(a.message, "Take a second to share our game, Thank you :)");
    EXPECT_EQ(a.buttons, (std::vector<std::string>{"Email", "SMS", "Later"}));
    ASSERT_TRUE(engine->answerAlert("Email"));
    EXPECT_EQ(lastOpened().kind, "mail");
    EXPECT_EQ(lastOpened().arg("subject"), "Game Recommendation");
    EXPECT_EQ(lastOpened().arg("body"), body);
    touch(160, 340);
    ASSERT_TRUE(engine->answerAlert("SMS"));
    EXPECT_EQ(lastOpened().kind, "sms");
    EXPECT_EQ(lastOpened().arg("body"), body);
    // A text message has no subject, so the argument must be missing altogether, not just empty.
    EXPECT_FALSE(lastOpened().args.contains("subject"));
}

TEST_F(MenuTest, StorePopUpsGetTheRightGame) {
    // Rating opens at once with this game's identifiers, while more games asks first and then
    // opens the store with the other game's. The configuration test keeps the two iOS identifiers
    // different, so a mix-up would show here.
    const auto& g = game::globals();
    touch(160, 430); // Rate Us
    EXPECT_EQ(lastOpened().kind, "rating");
    EXPECT_EQ(lastOpened().arg("iOSAppId"), g.iOSAppId);
    EXPECT_EQ(lastOpened().arg("androidPackage"), g.googlePlayPackageName);
    touch(28, 325); // more games
    const auto& a = engine->alerts().back();
    EXPECT_EQ(a.message, "Would you like to see more of our games?");
    EXPECT_EQ(a.buttons, (std::vector<std::string>{"Sure", "No, Thanks"}));
    ASSERT_TRUE(engine->answerAlert("Sure"));
    EXPECT_EQ(lastOpened().kind, "store");
    EXPECT_EQ(lastOpened().arg("iOSAppId"), g.otherGameAppId);
    EXPECT_EQ(lastOpened().arg("androidPackage"), g.otherGamePackageName);
}

TEST_F(MenuTest, RatingPromptAsksOnceMoreThan200VisitsAreCounted) {
    // The limit itself does not prompt yet. The first return finds 200, asks nothing and counts to
    // 201; the second finds 201, asks, and leaves the count where it is.
    game::gamesettings()["ratedUsCount"] = 200;
    revisit();
    EXPECT_TRUE(engine->alerts().empty());
    EXPECT_EQ(game::ratedUsCount(), 201);
    revisit();
    ASSERT_EQ(engine->alerts().size(), 1u);
    const auto& a = engine->alerts().back();
    EXPECT_EQ(a.title, "Rate our game");
    EXPECT_EQ(a.message, "Take a second to rate our game! Thank you :)");
    EXPECT_EQ(a.buttons, (std::vector<std::string>{"Sure", "Later", "Never"}));
    EXPECT_EQ(game::ratedUsCount(), 201);
    ASSERT_TRUE(engine->answerAlert("Sure"));
    EXPECT_EQ(lastOpened().kind, "rating");
    EXPECT_EQ(lastOpened().arg("iOSAppId"), game::globals().iOSAppId);
    EXPECT_EQ(game::ratedUsOnAppStore(), "Yes");
}

TEST_F(MenuTest, OddStoredValuesAreReadSoundly) {
    game::gamesettings()["ratedUsCount"] = "lots"; // read as 0: the count starts again
    game::gamesettings()["ratedUsOnAppStore"] = 7; // read as "No"
    revisit();
    EXPECT_TRUE(engine->alerts().empty());
    // The unreadable text counts as 0 and the one return to the menu adds 1, so a proper number is
    // stored over it.
    EXPECT_EQ(game::gamesettings()["ratedUsCount"], 1);
}

TEST_F(MenuTest, GuideShowsThePopUpAndCloseActsOnTheFirstContact) {
    touch(160, 385);
    ASSERT_TRUE(engine->webPopup());
    EXPECT_EQ(engine->webPopup()->url, game::globals().guideLink);
    // The page is 280 by 400 and centred on the screen, whose middle is at (160, 240).
    const eng::Rect r = engine->webPopup()->rect;
    EXPECT_EQ(r.xmin, 20);
    EXPECT_EQ(r.ymin, 50);
    EXPECT_EQ(r.xmax, 300);
    EXPECT_EQ(r.ymax, 450);
    // The Close button stands above the scenes, outside the menu's own objects.
    EXPECT_EQ(engine->sceneLayer().children().back()->children().size(), 2u);
    EXPECT_EQ(engine->sceneLayer().children().back()->children()[1]->text, "Close");
    // The layer count is taken while the pop-up is open, so that its own layer can be seen to go.
    const std::size_t layers = engine->sceneLayer().children().size();
    // Only the contact is sent here, and the page must already be gone before the finger lifts.
    // The same finger then slides away and lifts over the menu, which must not react to it.
    engine->touchBegan(1, {95, 30});
    EXPECT_FALSE(engine->webPopup());
    EXPECT_EQ(engine->sceneLayer().children().size(), layers - 1);
    engine->touchMoved(1, {250, 150});
    engine->touchEnded(1, {250, 150});
    EXPECT_EQ(engine->scenes().currentName(), "menu");
    touch(160, 385);
    ASSERT_TRUE(engine->webPopup());
    engine->scenes().gotoScene("levels"); // the guide leaves with the menu
    EXPECT_FALSE(engine->webPopup());
    // The button is not part of the menu's scene, so it does not go with the scene by itself; the
    // whole layer is searched for its text.
    bool closeLeft = false;
    eng::forEachNode(engine->sceneLayer(), [&](eng::Node& n) { closeLeft |= n.text == "Close"; });
    EXPECT_FALSE(closeLeft);
}

TEST_F(MenuTest, StackedInOrderAndKeptWhileInTheLevelSelect) {
    std::vector<std::string> files;
    for (auto& c : scene().children()) {
        // A button is named by its group's first child and labelled by the second, as in
        // "general-btn.png:Share". The folder is cut at the first slash; with no slash, npos + 1
        // wraps to 0 and the whole name stays.
        const eng::Node& n = c->kind == eng::Kind::Group ? *c->children()[0] : *c;
        files.push_back(n.file.substr(n.file.find('/') + 1) +
                        (c->children().size() == 2 ? ":" + c->children()[1]->text : ""));
    }
    EXPECT_EQ(files, (std::vector<std::string>{
                         "background.jpg", "speaker.png", "play.png", "general-btn.png:Share",
                         "more-apps.png", "general-btn.png:Rate Us", "general-btn.png:Guide"}));
    // These pointers are used again after the visit to the level select, which works only because
    // the menu's nodes are hidden and not destroyed.
    eng::Node* share = buttonImage("Share");
    eng::Node* speaker = image("assets/speaker.png");
    ASSERT_TRUE(share && speaker);
    EXPECT_EQ(share->tapHandlers().size(), 1u);
    touch(160, 260);
    EXPECT_EQ(share->tapHandlers().size(), 0u); // detached while hidden
    back();
    EXPECT_EQ(image("assets/speaker.png"), speaker); // the same menu, not a new one
    EXPECT_EQ(share->tapHandlers().size(), 1u);
    EXPECT_EQ(buttonImage("Guide")->tapHandlers().size(), 1u);
    EXPECT_EQ(buttonImage("Rate Us")->tapHandlers().size(), 1u);
}

TEST_F(MenuTest, TheMenuTakesNoKeySoTheBackKeyLeaves) {
    // With no key listener the back key falls through to a request to quit. The request is only
    // recorded, so the test can go on to the level select, which adds one listener while it is
    // shown and removes it on leaving.
    EXPECT_FALSE(engine->quitRequested());
    engine->backDown();
    EXPECT_TRUE(engine->quitRequested());
    touch(160, 260);
    EXPECT_EQ(engine->keyListenerCount(), 1u);
    back();
    EXPECT_EQ(engine->keyListenerCount(), 0u);
}

TEST_F(MenuTest, LevelSelectGridAndStack) {
    // This has to be set before the tap, since the level select reads it while it is being built.
    game::gamesettings()["lastLevelOpened"] = 60;
    touch(160, 260);
    const auto& kids = scene().children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0]->file, "assets/background2.jpg");
    EXPECT_EQ(kids[2]->file, "assets/back.png");
    const eng::Node& view = *kids[1];
    ASSERT_EQ(view.kind, eng::Kind::Scroll);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 80);
    EXPECT_EQ(view.w, 320);
    EXPECT_EQ(view.h, 355);
    EXPECT_EQ(view.contentW, 320);
    // The last room shown, 100, is in the tenth row at y = 550, which lies within the scrolled
    // height.
    EXPECT_EQ(view.contentH, 600);
    ASSERT_EQ(view.children().size(), 1u);
    const auto& grid = view.children()[0]->children();
    // Fifty-five rooms, each with a tile followed by its label.
    ASSERT_EQ(grid.size(), 110u);
    for (int n = 51; n <= 105; ++n) {
        const eng::Node& tile = *grid[2 * (n - 51)];
        const eng::Node& label = *grid[2 * (n - 51) + 1];
        // Five columns at steps of 55 points. Room 57 gives r = 2 and c = 2, so its tile stands at
        // (110, 110) and is entry 12 of the grid, with its label at 13.
        const int r = (n - 51) / 5 + 1, c = (n - 51) % 5 + 1;
        ASSERT_EQ(tile.kind, eng::Kind::RoundRect);
        EXPECT_EQ(tile.cornerRadius, 5);
        EXPECT_EQ(tile.x, 55 * c);
        EXPECT_EQ(tile.y, 55 * r);
        EXPECT_EQ(label.text, std::to_string(n));
        EXPECT_EQ(label.fontSize, 20);
        EXPECT_EQ(label.fill, (eng::Color{0, 0, 0}));
        // Three bands are told apart: up to 60 the tiles are white and take touches, from 61 to
        // 100 they are red and take none, and from 101 they exist but are hidden.
        EXPECT_EQ(tile.visible, n <= 100) << n;
        EXPECT_EQ(label.visible, n <= 100) << n;
        EXPECT_EQ(tile.hasTouchHandlers(), n <= 60) << n;
        const eng::Color want = n <= 60 ? eng::Color{1, 1, 1} : eng::Color{0.7, 0.1, 0.1};
        EXPECT_EQ(tile.fill, want) << n;
    }
}

TEST_F(MenuTest, LevelSelectReadsTheUnlockedRoomOnceWhenBuilt) {
    touch(160, 260);
    game::gamesettings()["lastLevelOpened"] = 100; // too late for this visit
    // This is room 52: second column at x = 110, first row at 55 plus the scroll view's top of 80.
    // It is still locked on this visit and opens on the next, because the level select is built
    // anew each time, unlike the menu.
    touch(110, 135);
    EXPECT_EQ(engine->scenes().currentName(), "levels");
    back();
    touch(160, 260);
    touch(110, 135);
    EXPECT_EQ(engine->scenes().currentName(), "level52");
    EXPECT_EQ(game::globals().levelInPlay, 52);
}

} // namespace
