#pragma once
// The menu's four links, each followed from the main menu up to the moment the game asks the
// platform to open it, with the alert shown when the platform cannot and the text the player
// can copy then. Shared by the headless tests and the window's clipboard test.

#include "engine/engine.h"
#include "engine/services/url.h"
#include "game/globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct MenuLink {
    const char* name;
    std::function<void()> follow; // from the menu, up to the platform's open call
    const char* title;            // of the alert shown when it cannot open
    const char* copyButton;
    std::function<std::string()> copied; // what lands on the clipboard
};

inline void tapAt(double x, double y) {
    eng::engine().touchBegan(1, {x, y});
    eng::engine().touchEnded(1, {x, y});
}

inline std::string shareText() {
    const auto& g = game::globals();
    return g.gameRecommText + g.googlePlayLink + " - " + g.iTunesLink;
}

inline std::vector<MenuLink> menuLinks() {
    return {
        {"Rate Us", [] { tapAt(160, 430); }, "Cannot Open the Store", "Copy Link",
         [] { return eng::appStoreUrl(game::globals().iOSAppId, true); }},
        {"More Games, Sure",
         [] {
             tapAt(28, 325);
             ASSERT_TRUE(eng::engine().answerAlert("Sure"));
         },
         "Cannot Open the Store", "Copy Link",
         [] { return eng::appStoreUrl(game::globals().otherGameAppId, false); }},
        {"Share, Email",
         [] {
             tapAt(160, 340);
             ASSERT_TRUE(eng::engine().answerAlert("Email"));
         },
         "No Mail Program", "Copy Message", shareText},
        {"Share, SMS",
         [] {
             tapAt(160, 340);
             ASSERT_TRUE(eng::engine().answerAlert("SMS"));
         },
         "No Messaging Program", "Copy Message", shareText},
        {"Guide, Open the guide",
         [] {
             tapAt(160, 385);
             ASSERT_TRUE(eng::engine().webPopup());
             tapAt(160, 275); // the page's "Open the guide"
         },
         "Cannot Open the Guide", "Copy Link", [] { return game::globals().guideLink; }},
    };
}

} // namespace testing_support
