// Whether the desktop has a program for a kind of link, asked of its own registry (xdg-mime)
// in a private, empty one and with a mail program registered in it.

#include "engine/sdl/link_handlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class LinkHandlers : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v xdg-mime >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
        std::string dir = (std::filesystem::temp_directory_path() / "fr-links-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        home = dir;
        std::filesystem::create_directories(home / "data/applications");
        std::filesystem::create_directories(home / "config");
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "BROWSER"})
            if (const char* v = std::getenv(var))
                saved.emplace_back(var, v);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (home / "none").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (home / "none").c_str(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
        unsetenv("BROWSER");
    }
    void TearDown() override {
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "BROWSER"})
            unsetenv(var);
        for (auto& [var, value] : saved)
            setenv(var.c_str(), value.c_str(), 1);
        if (!home.empty())
            std::filesystem::remove_all(home);
    }
    std::filesystem::path home;
    std::vector<std::pair<std::string, std::string>> saved;
};

} // namespace

TEST(LinkScheme, IsTheAddressesOwnAndOnlyWhenWellFormed) {
    EXPECT_EQ(eng::schemeOf("mailto:?subject=a"), "mailto");
    EXPECT_EQ(eng::schemeOf("HTTPS://example.org"), "https");
    EXPECT_EQ(eng::schemeOf("sms:?body=x"), "sms");
    EXPECT_EQ(eng::schemeOf("no scheme here"), "");
    EXPECT_EQ(eng::schemeOf(":nothing"), "");
    EXPECT_EQ(eng::schemeOf("a/b:c"), "");
    EXPECT_EQ(eng::schemeOf("1abc:x"), "");
    EXPECT_FALSE(eng::hasLinkHandler("x-scheme-handler/mailto;rm"));
}

TEST_F(LinkHandlers, AnEmptyRegistryHasNoMailOrSmsProgram) {
    EXPECT_FALSE(eng::hasLinkHandler("mailto"));
    EXPECT_FALSE(eng::hasLinkHandler("sms"));
}

TEST_F(LinkHandlers, ARegisteredMailProgramIsFound) {
    std::ofstream(home / "data/applications/fr-test-mail.desktop")
        << "[Desktop Entry]\nType=Application\nName=Mail\nExec=true %u\n"
           "MimeType=x-scheme-handler/mailto;\n";
    std::ofstream(home / "config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/mailto=fr-test-mail.desktop\n";
    EXPECT_TRUE(eng::hasLinkHandler("mailto"));
    EXPECT_FALSE(eng::hasLinkHandler("sms"));
}
