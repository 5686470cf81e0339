// The recorder of what the player did: what it writes for each kind of input, and that the
// recording replays to the very state the recorded run reached.

#include "game/gamesettings.h"
#include "game/globals.h"
#include "runner/script_recorder.h"
#include "runner/script_runner.h"
#include "runner/state.h"
#include "shell/startup.h"
#include "tests/unit/engine/engine_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Played {
    nlohmann::json state;
    std::string recording;
};

// Starts the game in a fresh data folder, runs the script (recording it, when asked) and
// returns the state it ends in.
Played play(const std::string& script, bool record) {
    const std::string dataDir = testing_support::tempDir();
    eng::HeadlessAudio* audio = nullptr;
    auto engine = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
    std::ostringstream recorded, printed;
    runner::ScriptRecorder recorder(recorded);
    if (record)
        engine->setInputObserver(&recorder);
    game::registerScenes(engine->scenes());
    game::startUp();
    runner::ScriptRunner run(*engine, *audio, printed);
    if (record)
        run.recorder = &recorder;
    const auto result = run.run(runner::parseScript(script));
    EXPECT_EQ(result.exitCode, 0) << result.message;
    recorder.finish();
    engine->setInputObserver(nullptr);
    Played p{runner::dumpState(*engine, *audio), recorded.str()};
    eng::setEngine(nullptr);
    engine.reset();
    std::filesystem::remove_all(dataDir);
    return p;
}

} // namespace

TEST(ScriptRecorder, WritesEachInputInItsPlainestForm) {
    struct Case {
        const char* played;
        const char* recorded;
    } cases[] = {
        {"touch 160 260", "touch 160 260\n"},
        // A press and release at one point with time between is not one touch.
        {"press 10 20\nwait 100\nrelease 10 20", "press 10 20\nwait 100\nrelease 10 20\n"},
        {"press 10 20\nmove 10.25 30\nrelease 11 40",
         "press 10 20\nmove 10.25 30\nrelease 11 40\n"},
        {"press 10 20\nmove 11 40\nwait 40\nrelease 11 40",
         "press 10 20\nmove 11 40\nwait 33\nrelease 11 40\n"},
        {"drag 0 0 0 8", "press 0 0\nmove 0 4\nrelease 0 8\n"},
        {"back", "back-down\nback-up\n"},
        // Waits keep the frame count: 50 ms is two frames, written as 67.
        {"wait 50\ntouch 1 2\nwait 1000", "wait 67\ntouch 1 2\nwait 1000\n"},
        {"repeat 2 touch 5 5", "touch 5 5\ntouch 5 5\n"},
        {"touch 160 340\nanswer Later", "touch 160 340\nanswer Later\n"},
        {"touch 28 325\nanswer \"No, Thanks\"", "touch 28 325\nanswer \"No, Thanks\"\n"},
        {"goto level51\nwait 34", "goto level51\nwait 33\n"},
        // Expectations and dumps are no input.
        {"expect scene menu\ndump", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play(c.played, true).recording, c.recorded) << c.played;
}

TEST(ScriptRecorder, WaitsGiveBackTheFramesThatRan) {
    std::ostringstream out;
    runner::ScriptRecorder r(out);
    for (long frames = 1; frames <= 200; ++frames) {
        out.str("");
        for (long i = 0; i < frames; ++i)
            r.frameRan();
        r.backUp();
        long ms = 0;
        ASSERT_EQ(std::sscanf(out.str().c_str(), "wait %ld", &ms), 1) << out.str();
        EXPECT_EQ(std::lround(ms * 30 / 1000.0), frames);
    }
}

TEST(ScriptRecorder, ASecondFingerIsNotedAndLeftOut) {
    std::ostringstream out;
    runner::ScriptRecorder r(out);
    r.touchBegan(1, {10, 10});
    r.touchBegan(2, {50, 50});
    r.touchMoved(2, {60, 60});
    r.touchEnded(2, {60, 60});
    r.touchEnded(1, {10, 10});
    r.finish();
    EXPECT_EQ(out.str(), "press 10 10\n"
                         "# a second finger touched here; only the first is recorded\n"
                         "release 10 10\n");
}

TEST(ScriptRecorder, InputNoScriptCanReplayIsNotedOnceAtItsPlace) {
    std::ostringstream out;
    runner::ScriptRecorder r(out);
    r.otherInput("the mouse wheel scrolled");
    r.frameRan();
    r.otherInput("the mouse wheel scrolled");
    r.touchBegan(1, {5, 6});
    r.touchEnded(1, {5, 6});
    r.otherInput("the mouse wheel scrolled");
    r.finish();
    EXPECT_EQ(out.str(), "# the mouse wheel scrolled here; a replay does not\n"
                         "wait 33\ntouch 5 6\n"
                         "# the mouse wheel scrolled here; a replay does not\n");
}

TEST(ScriptRecorder, ARecordedRunReplaysToTheSameState) {
    // Room 51 with its item, view changes, the back key and the drag of the level select.
    const std::string script = "touch 160 340\nwait 500\nanswer Later\ntouch 28 392\n"
                               "touch 160 260\nwait 200\ndrag 160 420 160 300\nwait 1500\n"
                               "back\ntouch 160 260\ntouch 35 115\nwait 300\n"
                               "touch 50 290\ntouch 30 390\ntouch 150 40\nwait 100\n"
                               "press 80 390\nwait 100\nrelease 80 390\nback-down\nwait 33\n"
                               "back-up\nwait 250\n";
    const Played recorded = play(script, true);
    const Played replayed = play(recorded.recording, false);
    EXPECT_EQ(recorded.state["scene"], "level51");
    EXPECT_EQ(replayed.state, recorded.state);
}
