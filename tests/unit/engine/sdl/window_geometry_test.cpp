// The window's saved place and size, read back only when they still fit a screen (SDL's
// dummy video driver: one 1024x768 screen).

#include "engine/sdl/window_habits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class WindowGeometryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        dir = (std::filesystem::temp_directory_path() / "fr-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

} // namespace

TEST_F(WindowGeometryFile, SavedGeometryComesBackWhenItFitsAScreen) {
    EXPECT_FALSE(eng::loadWindowGeometry(dir)) << "no file: nothing";
    eng::saveWindowGeometry(dir, {100, 50, 400, 600, true});
    auto g = eng::loadWindowGeometry(dir);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 100);
    EXPECT_EQ(g->y, 50);
    EXPECT_EQ(g->w, 400);
    EXPECT_EQ(g->h, 600);
    EXPECT_TRUE(g->fullscreen);
    EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json"));
}

TEST_F(WindowGeometryFile, GeometryThatFitsNoScreenOrIsDamagedIsIgnored) {
    const char* files[] = {
        R"({"x": 3000, "y": 50, "w": 400, "h": 600})", // a screen unplugged since
        R"({"x": 0, "y": 0, "w": 2000, "h": 600})",    // larger than any screen
        R"({"x": 10, "y": 10, "w": 20, "h": 30})",     // too small to play in
        R"({"x": "left", "y": 10, "w": 400, "h": 600})",
        R"({"x": 10, "y": 10})",
        R"([1, 2, 3])",
        "not json",
    };
    for (const char* text : files) {
        std::ofstream(dir + "/window.json") << text;
        EXPECT_FALSE(eng::loadWindowGeometry(dir)) << text;
    }
}
