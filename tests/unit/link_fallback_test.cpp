// The menu's four links on a platform that cannot open them: the game's own alert says so,
// offers the link or the message on the clipboard, and confirms; on a platform that opens
// them nothing more is shown.

#include "engine/services/url.h"
#include "tests/unit/room_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::RoomTest;

namespace {

// One link from tap to clipboard. `copied` is a function because its text comes from the game's
// globals, which need a running engine; it is called when the comparison is made.
struct LinkCase {
    const char* name;
    std::function<void()> follow; // from the menu, up to the platform's open call
    const char* title;            // of the alert shown when it cannot open
    const char* copyButton;
    std::function<std::string()> copied; // what lands on the clipboard
};

// A free function, since the lambdas in the static `cases` have no fixture object to call `touch`
// on.
void tap(double x, double y) {
    eng::engine().touchBegan(1, {x, y});
    eng::engine().touchEnded(1, {x, y});
}

// The shared message must match this exactly, down to the " - " between the two store links.
std::string shareText() {
    const auto& g = game::globals();
    return g.gameRecommText + g.googlePlayLink + " - " + g.iTunesLink;
}

class LinkFallback : public RoomTest {
  protected:
    eng::HeadlessPlatform& platform() {
        return dynamic_cast<eng::HeadlessPlatform&>(engine->platform());
    }
    // The newest alert's title, or an empty string when there is none, so a comparison fails
    // plainly instead of calling `back` on an empty list.
    std::string topTitle() { return engine->alerts().empty() ? "" : engine->alerts().back().title; }

    static std::vector<LinkCase> cases() {
        return {
            {"Rate Us", [] { tap(160, 430); }, "Cannot Open the Store", "Copy Link",
             [] { return eng::appStoreUrl(game::globals().iOSAppId, true); }},
            {"More Games, Sure",
             [] {
                 tap(28, 325);
                 // A failed ASSERT inside a lambda leaves just the lambda; the calling test goes
                 // on to its own check of the alert.
                 ASSERT_TRUE(eng::engine().answerAlert("Sure"));
             },
             "Cannot Open the Store", "Copy Link",
             [] { return eng::appStoreUrl(game::globals().otherGameAppId, false); }},
            {"Share, Email",
             [] {
                 tap(160, 340);
                 ASSERT_TRUE(eng::engine().answerAlert("Email"));
             },
             "No Mail Program", "Copy Message", shareText},
            {"Share, SMS",
             [] {
                 tap(160, 340);
                 ASSERT_TRUE(eng::engine().answerAlert("SMS"));
             },
             "No Messaging Program", "Copy Message", shareText},
            {"Guide, Open the guide",
             [] {
                 tap(160, 385);
                 // The guide takes two steps: the menu tap opens a page inside the game, and the
                 // button on that page asks the platform to open the link.
                 ASSERT_TRUE(eng::engine().webPopup());
                 tap(160, 275); // the page's "Open the guide"
             },
             "Cannot Open the Guide", "Copy Link", [] { return game::globals().guideLink; }},
        };
    }
};

} // namespace

TEST_F(LinkFallback, EachLinkThatCannotOpenSaysSoAndCopiesOnRequest) {
    for (const LinkCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // The guide's row opens a page over the menu, so each round closes it before tapping the
        // menu.
        engine->closeWebPopup();
        platform().canOpen = false;
        // Without this, the text copied in the round before would still be there and break the
        // check that nothing is copied unasked.
        platform().clipboard.clear();
        c.follow();
        ASSERT_EQ(topTitle(), c.title);
        EXPECT_TRUE(platform().clipboard.empty()) << "nothing is copied before the player asks";
        ASSERT_TRUE(engine->answerAlert(c.copyButton));
        EXPECT_EQ(platform().clipboard, c.copied());
        EXPECT_EQ(topTitle(), "Copied");
        ASSERT_TRUE(engine->answerAlert("OK"));
        // Empty after one OK: the "cannot open" alert went away when its button was answered and
        // was not left under "Copied".
        EXPECT_TRUE(engine->alerts().empty());
    }
}

TEST_F(LinkFallback, CancelCopiesNothingAndAWorkingPlatformShowsNothingMore) {
    for (const LinkCase& c : cases()) {
        SCOPED_TRACE(c.name);
        engine->closeWebPopup();
        platform().clipboard.clear();
        platform().canOpen = false;
        c.follow();
        ASSERT_TRUE(engine->answerAlert("Cancel"));
        EXPECT_TRUE(engine->alerts().empty());

        platform().canOpen = true;
        // `opened` keeps growing from row to row, so the test compares with the count just before
        // the tap.
        const auto openedBefore = engine->opened().size();
        c.follow();
        EXPECT_TRUE(engine->alerts().empty()) << topTitle();
        EXPECT_TRUE(platform().clipboard.empty());
        // `rfind` with position 0 tests for a prefix. The guide's row is held to the alert and
        // clipboard checks alone, not to the count.
        if (std::string(c.name).rfind("Guide", 0) != 0) {
            EXPECT_EQ(engine->opened().size(), openedBefore + 1);
        }
    }
}

TEST_F(LinkFallback, AClipboardThatCannotBeWrittenShowsTheTextInstead) {
    platform().canOpen = false;
    // Both ways out are shut: the link cannot open and the copy fails, so the last alert must
    // itself contain the store link for the player to read.
    platform().canCopy = false;
    touch(160, 430);
    ASSERT_TRUE(engine->answerAlert("Copy Link"));
    ASSERT_EQ(topTitle(), "Could Not Copy");
    EXPECT_NE(
        engine->alerts().back().message.find(eng::appStoreUrl(game::globals().iOSAppId, true)),
        std::string::npos);
}
