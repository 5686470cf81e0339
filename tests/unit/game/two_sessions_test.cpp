// Two engines in one process each run a game of their own: their rooms, tables, stashes and
// settings never meet, however their steps interleave.

#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/timer_transition_cancellation.h"
#include "runner/headless_game.h"
#include "runner/script.h"
#include "runner/script_runner.h"
#include "shell/startup.h"
#include "tests/unit/engine/engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// `getline` drops the line ends, which `play` puts back. A file that cannot be opened gives an
// empty list.
std::vector<std::string> walkthrough(int room) {
    std::ifstream in(std::string(FR_SOURCE_DIR) + "/tests/scripts/room" + std::to_string(room) +
                     "/walkthrough.play");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One whole game: directory, engine and script runner. Game functions act on the current engine,
// so each method here first makes its own engine current.
struct Game {
    explicit Game(int room) : dataDir(testing_support::tempDir()), lines(walkthrough(room)) {
        engine = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
        eng::setEngine(engine.get());
        game::registerScenes(engine->scenes());
        game::startUp();
        runner = std::make_unique<runner::ScriptRunner>(*engine, *audio, out);
    }
    ~Game() {
        // The other game may have been current last, so this one is selected again before it is
        // taken down. The runner goes before the engine because it was built on a reference to it.
        eng::setEngine(engine.get());
        runner.reset();
        engine.reset();
        eng::setEngine(nullptr);
        std::filesystem::remove_all(dataDir);
    }
    // Plays the walkthrough's next `count` lines (all that are left when 0) on this engine.
    void play(std::size_t count = 0) {
        eng::setEngine(engine.get());
        std::size_t end = count ? std::min(next + count, lines.size()) : lines.size();
        std::string part;
        for (; next < end; ++next)
            part += lines[next] + "\n";
        auto result = runner->run(runner::parseScript(part));
        EXPECT_EQ(result.exitCode, 0) << result.message << "\n" << out.str();
    }

    std::string dataDir;
    std::vector<std::string> lines;
    std::size_t next = 0;
    eng::HeadlessAudio* audio = nullptr;
    std::unique_ptr<eng::Engine> engine;
    std::ostringstream out;
    std::unique_ptr<runner::ScriptRunner> runner;
};

TEST(TwoGameSessions, PlayTwoRoomsSideBySideWithoutTouchingEachOther) {
    Game a(51), b(60);
    // The turns are cut in mid-game: b plays to its end while a is still partway, then a must
    // finish from where it stopped.
    a.play(12);
    b.play(10);
    a.play(8);
    b.play();
    a.play();

    // `globals` and `lastLevelOpened` answer for the current engine, so it is switched before each
    // group of checks. Finishing 51 leads to 52 and finishing 60 to 61, and neither game may hold
    // the other's puzzle flag.
    eng::setEngine(a.engine.get());
    EXPECT_EQ(game::globals().levelInPlay, 52);
    EXPECT_EQ(game::lastLevelOpened(), 52);
    EXPECT_FALSE(game::globals().flag(game::puzzleFlagName(60)));
    eng::setEngine(b.engine.get());
    EXPECT_EQ(game::globals().levelInPlay, 61);
    EXPECT_EQ(game::lastLevelOpened(), 61);
    EXPECT_FALSE(game::globals().flag(game::puzzleFlagName(51)));

    // What one game stashes the other never sees.
    game::stashTimer("only in b", eng::Timer{});
    eng::setEngine(a.engine.get());
    EXPECT_EQ(game::timerStash().count("only in b"), 0u);
}

TEST(TwoGameSessions, GameStateNeedsAnEngine) {
    // Cleared here, so the result does not depend on which test ran before.
    eng::setEngine(nullptr);
    EXPECT_THROW(game::globals(), std::logic_error);
}

} // namespace
