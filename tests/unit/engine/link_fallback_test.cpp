// The menu's four links on a platform that cannot open them: the game's own alert says so,
// offers the link or the message on the clipboard, and confirms; on a platform that opens
// them nothing more is shown.

#include "engine/services/url.h"
#include "tests/unit/rooms/room_fixture.h"
#include "tests/unit/shell/menu_links.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::RoomTest;

namespace {

// Follows the menu's links on a headless platform whose ability to open links and to write the
// clipboard is switched by flags. A link that cannot open raises an alert, the copy button there
// leads to a second alert, and that one confirms the copy or shows the text instead. Each loop
// uses one engine for all its links, so every pass resets the popup, the flags it needs and the
// clipboard, and has to end with no alert up.
class LinkFallback : public RoomTest {
  protected:
    eng::HeadlessPlatform& platform() {
        // Casting to a reference throws std::bad_cast if the engine runs on another platform.
        return dynamic_cast<eng::HeadlessPlatform&>(engine->platform());
    }
    std::string topTitle() { return engine->alerts().empty() ? "" : engine->alerts().back().title; }
};

} // namespace

TEST_F(LinkFallback, EachLinkThatCannotOpenSaysSoAndCopiesOnRequest) {
    for (const auto& c : testing_support::menuLinks()) {
        SCOPED_TRACE(c.name);
        engine->closeWebPopup();
        platform().canOpen = false;
        // Otherwise the text copied for the previous link would still be there and fail the check
        // for an empty clipboard.
        platform().clipboard.clear();
        c.follow();
        ASSERT_EQ(topTitle(), c.title);
        EXPECT_TRUE(platform().clipboard.empty()) << "nothing is copied before the player asks";
        ASSERT_TRUE(engine->answerAlert(c.copyButton));
        EXPECT_EQ(platform().clipboard, c.copied());
        EXPECT_EQ(topTitle(), "Copied");
        // Closes the confirmation too, so the next link's alert is the only one up.
        ASSERT_TRUE(engine->answerAlert("OK"));
        EXPECT_TRUE(engine->alerts().empty());
    }
}

TEST_F(LinkFallback, CancelCopiesNothingAndAWorkingPlatformShowsNothingMore) {
    for (const auto& c : testing_support::menuLinks()) {
        SCOPED_TRACE(c.name);
        engine->closeWebPopup();
        platform().clipboard.clear();
        platform().canOpen = false;
        c.follow();
        ASSERT_TRUE(engine->answerAlert("Cancel"));
        EXPECT_TRUE(engine->alerts().empty());

        platform().canOpen = true;
        // Counted after the refused attempt, so the difference comes from the second follow alone.
        const auto openedBefore = engine->opened().size();
        c.follow();
        EXPECT_TRUE(engine->alerts().empty()) << topTitle();
        EXPECT_TRUE(platform().clipboard.empty());
        // Links whose name begins with "Guide" are left out of this count.
        if (std::string(c.name).rfind("Guide", 0) != 0) {
            EXPECT_EQ(engine->opened().size(), openedBefore + 1);
        }
    }
}

TEST_F(LinkFallback, AClipboardThatCannotBeWrittenShowsTheTextInstead) {
    platform().canOpen = false;
    platform().canCopy = false;
    // This point must hit the menu entry whose alert offers "Copy Link", so it has to follow the
    // layout.
    touch(160, 430);
    ASSERT_TRUE(engine->answerAlert("Copy Link"));
    ASSERT_EQ(topTitle(), "Could Not Copy");
    EXPECT_NE(
        engine->alerts().back().message.find(eng::appStoreUrl(game::globals().iOSAppId, true)),
        std::string::npos);
}
