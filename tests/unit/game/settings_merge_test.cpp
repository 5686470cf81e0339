// Saving beside another process: what the merge keeps of the file and of memory; and a full
// disk, told to the player once, the file as it was.

#include "engine/services/file_json_store.h"
#include "game/settings_storage.h"
#include "tests/unit/rooms/room_fixture.h"

#include <fstream>

using namespace testing_support;
using nlohmann::json;

namespace {

// One row of the table: `ours` (memory) and `theirs` (the file) each set out from `base`, and
// `merged` is what the merge must give.
struct Merge {
    const char* what;
    json base, ours, theirs, merged;
};

TEST(SettingsMerge, ProgressOnlyGoesUpAndTheLatestChangeWins) {
    const json start = {{"lastLevelOpened", 60},
                        {"soundOn", true},
                        {"ratedUsOnAppStore", "No"},
                        {"ratedUsCount", 5}};
    // Works on a copy of `start`; `update` replaces the keys named and adds new ones, so each row
    // states just what differs.
    auto with = [&start](json changes) {
        json t = start;
        t.update(changes);
        return t;
    };
    // A key we changed since `base` takes our value, otherwise the file's value stands. The room
    // is the exception, where the higher number wins: our 62 against 70 gives 70, our 72 gives 72.
    // With the file gone the result is the whole of `ours`, so missing keys are not taken for
    // deletions.
    const std::vector<Merge> cases = {
        {"nobody else saved", start, with({{"soundOn", false}}), start, with({{"soundOn", false}})},
        {"the other opened more rooms", start, with({{"lastLevelOpened", 62}}),
         with({{"lastLevelOpened", 70}}), with({{"lastLevelOpened", 70}})},
        {"we opened more rooms", start, with({{"lastLevelOpened", 72}}),
         with({{"lastLevelOpened", 70}}), with({{"lastLevelOpened", 72}})},
        {"an odd higher value on disk is kept as written", start, start,
         with({{"lastLevelOpened", "80"}}), with({{"lastLevelOpened", "80"}})},
        {"the other turned sound off; we only counted a visit", start, with({{"ratedUsCount", 6}}),
         with({{"soundOn", false}}), with({{"soundOn", false}, {"ratedUsCount", 6}})},
        {"we turned sound on after the other turned it off", with({{"soundOn", false}}),
         with({{"soundOn", true}}), with({{"soundOn", false}}), with({{"soundOn", true}})},
        {"the other answered the rating prompt", start, start,
         with({{"ratedUsOnAppStore", "Never"}}), with({{"ratedUsOnAppStore", "Never"}})},
        {"we answered it", start, with({{"ratedUsOnAppStore", "Yes"}}),
         with({{"ratedUsOnAppStore", "Never"}}), with({{"ratedUsOnAppStore", "Yes"}})},
        {"a key only the other has", start, start, with({{"extra", 1}}), with({{"extra", 1}})},
        {"the file is gone", start, with({{"soundOn", false}}), json::object(),
         with({{"soundOn", false}})},
    };
    for (auto& c : cases)
        EXPECT_EQ(game::mergeSettings(c.base, c.ours, c.theirs), c.merged) << c.what;
}

TEST(SettingsFullDisk, IsToldOnceAndTheFileStaysAsItWas) {
    const std::string dir = tempDir();
    const std::string saved = R"({"lastLevelOpened":75,"soundOn":true})";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // engine is built on the directory.
    std::ofstream(dir + "/settings.json") << saved;
    auto engine = runner::makeHeadlessEngine(dir);
    game::registerScenes(engine->scenes());
    auto& store = dynamic_cast<eng::FileJsonStore&>(engine->store());
    // Stands in for a sync that finds no space: -1 with the reason in `errno`. It is set before
    // `startUp`, so the very first save already meets it.
    store.fsyncFn = [](int) {
        errno = ENOSPC;
        return -1;
    };
    game::startUp(); // the menu's visit fails to save
    // A second change and a second failing save; the alert count below must still be 1.
    game::gamesettings()["soundOn"] = false;
    game::saveSettings();
    EXPECT_EQ(game::progressProblem(), "the disk is full");
    ASSERT_EQ(engine->alerts().size(), 1u);
    EXPECT_EQ(engine->alerts()[0].title, game::kProgressAlertTitle);
    EXPECT_NE(engine->alerts()[0].message.find("the disk is full"), std::string::npos);
    std::ifstream in(dir + "/settings.json");
    // Compares raw text, not parsed JSON, so even a rewrite with equal values but other spacing
    // would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
    EXPECT_EQ(game::lastLevelOpened(), 75);
    // The current engine is a plain pointer, so it is cleared before the engine it points to is
    // destroyed.
    eng::setEngine(nullptr);
    engine.reset();
    std::filesystem::remove_all(dir);
}

} // namespace
