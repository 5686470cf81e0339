// settings.json: first run, keys kept through saves, unreadable files, and odd values read as
// the nearest sound one while staying in the file as they are.

#include "tests/unit/rooms/room_fixture.h"

#include <fstream>

using namespace testing_support;

namespace {

// Each test has a directory of its own, where `write` prepares the file, `start` runs the game on
// it and `onDisk` reads back what was saved.
class Settings : public ::testing::Test {
  protected:
    void SetUp() override { dir = tempDir(); }
    void TearDown() override {
        // Cleared first, so that no current engine points at a destroyed one; the directory goes
        // last, once the engine using it is gone.
        eng::setEngine(nullptr);
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    // Opening truncates, so the content replaces whatever an earlier round left, and the unnamed
    // stream closes before the call returns.
    void write(const std::string& content) { std::ofstream(dir + "/settings.json") << content; }
    // Parses afresh on each call; a missing or broken file throws, which fails the test.
    nlohmann::json onDisk() {
        std::ifstream in(dir + "/settings.json");
        return nlohmann::json::parse(in);
    }
    // Starts the game; returns the scene it shows.
    std::string start() {
        // May be called again in one test: the new engine is built first, then the assignment
        // destroys the previous one.
        engine = runner::makeHeadlessEngine(dir);
        game::registerScenes(engine->scenes());
        game::startUp();
        return engine->scenes().currentName();
    }
    std::string dir;
    std::unique_ptr<eng::Engine> engine;
};

} // namespace

TEST_F(Settings, AFirstRunWritesExactlyTheFiveKeys) {
    // No file at all (the empty string), text that is not JSON, JSON that is not an object, and an
    // object cut short must all end in the same defaults.
    for (const char* before : {"", "not json", "[]", "{\"soundOn\": tr"}) {
        if (*before)
            write(before);
        else
            std::filesystem::remove(dir + "/settings.json");
        start();
        // The menu, shown right after, counts its first visit.
        EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"soundOn": true, "lastLevelOpened": 51,
            "latesthighlight": "#DadoDavazu : Find the way out", "ratedUsOnAppStore": "No",
            "ratedUsCount": 1})"))
            << before;
    }
}

TEST_F(Settings, AnExtraKeySurvivesEverySave) {
    write(R"({"soundOn": false, "lastLevelOpened": 73, "oldVersionKey": {"a": [1, 2]}})");
    start();
    // Changes one key in the loaded table and saves it, so the checks below see a file the game
    // has written with the unknown key still in it.
    game::gamesettings()["ratedUsCount"] = 5;
    game::saveSettings();
    auto t = onDisk();
    EXPECT_EQ(t["oldVersionKey"], nlohmann::json({{"a", {1, 2}}}));
    EXPECT_EQ(t["lastLevelOpened"], 73);
    EXPECT_FALSE(t.contains("latesthighlight")); // a loaded table is not completed
    EXPECT_FALSE(game::soundOn());
}

TEST_F(Settings, OddValuesAreReadAsTheNearestSoundOneAndKeptAsTheyAre) {
    using nlohmann::json;
    struct Case {
        json value;
        int lastLevel;
    };
    // 73, "73" and 73.0 all read as 73. Numbers out of range go to the nearer end, 500 to 100 and
    // -3 to 51. A fraction, a list, null, a boolean, or a string that is no number or too long for
    // a 64-bit integer falls back to 51.
    for (Case c : {Case{73, 73}, Case{"73", 73}, Case{500, 100}, Case{-3, 51}, Case{"abc", 51},
                   Case{73.5, 51}, Case{73.0, 73}, Case{json::array({60}), 51}, Case{nullptr, 51},
                   Case{true, 51}, Case{"99999999999999999999", 51}})
        EXPECT_EQ(game::sanitizeLastLevelOpened(c.value), c.lastLevel) << c.value;
    EXPECT_TRUE(game::sanitizeSoundOn("false"));
    EXPECT_TRUE(game::sanitizeSoundOn(0));
    EXPECT_FALSE(game::sanitizeSoundOn(false));
    EXPECT_EQ(game::sanitizeRatedUsCount(-1), 0);
    // Unlike the room number, a count written as a string is not converted: "7" gives 0, not 7.
    EXPECT_EQ(game::sanitizeRatedUsCount("7"), 0);
    EXPECT_EQ(game::sanitizeRatedUsCount(7.5), 0);
    EXPECT_EQ(game::sanitizeRatedUsCount(202), 202);
    // The match is by exact case, so "yes" falls back to "No".
    EXPECT_EQ(game::sanitizeRatedUsOnAppStore("yes"), "No");
    EXPECT_EQ(game::sanitizeRatedUsOnAppStore(1), "No");
    EXPECT_EQ(game::sanitizeRatedUsOnAppStore("Never"), "Never");

    write(
        R"({"soundOn": "off", "lastLevelOpened": "x", "ratedUsCount": -4, "ratedUsOnAppStore": 3})");
    EXPECT_EQ(start(), "menu");
    EXPECT_EQ(game::lastLevelOpened(), 51);
    EXPECT_TRUE(game::soundOn());
    EXPECT_EQ(game::ratedUsOnAppStore(), "No");
    EXPECT_EQ(game::gamesettings()["lastLevelOpened"], "x"); // kept until the game changes it
    EXPECT_EQ(onDisk()["soundOn"], "off");
}
