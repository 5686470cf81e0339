// Addresses handed to the system: every piece of text percent-encoded.

#include "engine/sdl/desktop_platform.h"
#include "engine/services/url.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PercentEncode, ShareTextSurvivesWhole) {
    // Spaces, a colon, an ampersand, both quotes, non-ASCII letters (UTF-8) and a newline.
    const std::string share =
        "Try \"Fifty Rooms\" & it's fun: café Ünïcode\nhttps://a.example/x?y=1";
    EXPECT_EQ(eng::percentEncode(share),
              "Try%20%22Fifty%20Rooms%22%20%26%20it%27s%20fun%3A%20caf%C3%A9%20%C3%9Cn%C3%AFcode"
              "%0Ahttps%3A%2F%2Fa.example%2Fx%3Fy%3D1");
    EXPECT_EQ(eng::percentEncode("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(eng::percentEncode("100% +"), "100%25%20%2B");
}

TEST(PercentEncode, MailAndSmsAddressesKeepTheirTextInItsField) {
    EXPECT_EQ(eng::mailtoUrl("Game Recommendation", "Play it&body=evil\nhttps://x.example/?a=b"),
              "mailto:?subject=Game%20Recommendation&body=Play%20it%26body%3Devil%0A"
              "https%3A%2F%2Fx.example%2F%3Fa%3Db");
    EXPECT_EQ(eng::smsUrl("a b;c"), "sms:?body=a%20b%3Bc");
    EXPECT_EQ(eng::appStoreUrl("123456789", true),
              "https://apps.apple.com/app/id123456789?action=write-review");
    EXPECT_EQ(eng::playStoreUrl("com.example.game&x=1", false),
              "https://play.google.com/store/apps/details?id=com.example.game%26x%3D1");
}

TEST(WebUrl, OnlyWebAddressesAndOnlyUrlCharacters) {
    struct Case {
        const char* in;
        std::optional<std::string> out;
    } cases[] = {
        {"https://guide.example/rooms?level=51&x=1#top",
         "https://guide.example/rooms?level=51&x=1#top"},
        {"HTTP://guide.example/a b", "HTTP://guide.example/a%20b"},
        {"https://guide.example/\"q\"\n<x>", "https://guide.example/%22q%22%0A%3Cx%3E"},
        {"https://guide.example/caf\xC3\xA9", "https://guide.example/caf%C3%A9"},
        {"https://guide.example/%41%zz%", "https://guide.example/%41%25zz%25"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"--help", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::webUrl(c.in), c.out) << c.in;
}

TEST(DesktopPlatform, OpensEachKindOfAddressThroughTheSystem) {
    std::vector<std::string> opened;
    auto recorder = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    eng::DesktopPlatform desktop("Desktop", recorder);
    desktop.openMail("Hi there", "a&b");
    desktop.openSms("see: this");
    desktop.openRating("123456789", "com.example.game");
    desktop.openStorePage("987654321", "com.example.other");
    desktop.openBrowser("https://guide.example/a b");
    desktop.openBrowser("file:///etc/passwd"); // not a web address: not opened
    eng::DesktopPlatform android("Android", recorder);
    android.openRating("123456789", "com.example.game");
    const std::vector<std::string> want = {
        "mailto:?subject=Hi%20there&body=a%26b",
        "sms:?body=see%3A%20this",
        "https://apps.apple.com/app/id123456789?action=write-review",
        "https://apps.apple.com/app/id987654321",
        "https://guide.example/a%20b",
        "https://play.google.com/store/apps/details?id=com.example.game&showAllReviews=true",
    };
    EXPECT_EQ(opened, want);
    EXPECT_FALSE(desktop.quitRequested());
    desktop.requestQuit();
    EXPECT_TRUE(desktop.quitRequested());
}

TEST(DesktopPlatform, SaysWhenTheSystemCouldNotOpen) {
    for (bool systemOpens : {true, false}) {
        eng::DesktopPlatform desktop("Desktop",
                                     [systemOpens](const std::string&) { return systemOpens; });
        EXPECT_EQ(desktop.openMail("s", "b"), systemOpens);
        EXPECT_EQ(desktop.openSms("b"), systemOpens);
        EXPECT_EQ(desktop.openRating("123456789", "com.example.game"), systemOpens);
        EXPECT_EQ(desktop.openStorePage("123456789", "com.example.game"), systemOpens);
        EXPECT_EQ(desktop.openBrowser("https://guide.example/"), systemOpens);
        EXPECT_FALSE(desktop.openBrowser("file:///etc/passwd")) << "not a web address";
    }
}
