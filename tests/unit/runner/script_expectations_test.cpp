// Every kind of play-script expectation, once holding and once not, on the lab fixture scene:
// a failure stops the run with exit code 1 and a message naming the line, the command as
// written and what was found instead.

#include "runner/script_runner.h"
#include "tests/host/lab_scenes.h"
#include "tests/unit/rooms/room_fixture.h"

#include <sstream>

namespace {

// Runs a table of short play scripts against the lab scene and compares each run's message and
// exit code with the expected ones. A row pairs a script with the complete failure message, and an
// empty message means that the run succeeds. The fixture registers the lab scenes on the engine,
// and the table test sets it up again before each row, so that touches, flags and sounds of one
// row do not reach the next. Each script is parsed first and then handed to a new ScriptRunner. A
// separate test shows that a failing line keeps the later ones from running.
struct Case {
    const char* script;  // run after `goto lab` on a fresh game (line 1 is the goto)
    const char* failure; // "" when every line holds; else the run's whole message
};

// Lab: panel.png (80,100) 100x100 whose touch plays the touch sound, dims it to 0.5 and sets
// level51puzzle1Completed; "Hello" (160,300) that becomes "Tapped" on a tap; a red rectangle
// (240,100) 60x60 turned 30 degrees that opens "Lab Alert" (buttons One, Two); a blue circle
// (240,200) radius 20 that opens the mail editor; the item widget.png (30,390) 40x40 that is
// selected with exposure 1.2 on a touch; twin.png twice, at x 100 and 140.
const Case kCases[] = {
    {"expect scene lab", ""},
    {"expect scene menu", "line 2: expect scene menu: the scene shown is lab"},
    {"expect shown panel.png", ""},
    {"expect shown nothing.png", "line 2: expect shown nothing.png: not shown"},
    {"expect not-shown nothing.png", ""},
    {"expect not-shown twin.png", "line 2: expect not-shown twin.png: shown"},
    {"expect count twin.png 2", ""},
    {"expect count twin.png 1", "line 2: expect count twin.png 1: shown 2 times"},
    {"expect count nothing.png 0", ""},
    {"expect text Hello", ""},
    {"expect text Tapped", "line 2: expect text Tapped: no such text is shown"},
    {"expect no-text Tapped", ""},
    {"expect no-text Hello", "line 2: expect no-text Hello: the text is shown"},
    {"expect setting lastLevelOpened 51", ""},
    {"expect setting lastLevelOpened 52",
     "line 2: expect setting lastLevelOpened 52: the value is 51"},
    {"expect setting noSuchKey 1", "line 2: expect setting noSuchKey 1: no such key"},
    {"expect saved latesthighlight \"#DadoDavazu : Find the way out\"", ""},
    {"expect saved soundOn false", "line 2: expect saved soundOn false: the value is true"},
    {"expect flag level51puzzle1Completed false\ntouch 80 100\n"
     "expect flag level51puzzle1Completed true",
     ""},
    {"touch 80 100\nexpect flag level51puzzle1Completed false",
     "line 3: expect flag level51puzzle1Completed false: the flag is true"},
    {"expect flag level52puzzle1Completed true",
     "line 2: expect flag level52puzzle1Completed true: the flag is false"},
    {"expect global levelInPlay 51\nexpect global exitPicture \"\"", ""},
    {"expect global levelInPlay 60", "line 2: expect global levelInPlay 60: the value is 51"},
    {"expect global noSuchField 1", "line 2: expect global noSuchField 1: no such field"},
    {"expect sounds 0\ntouch 80 100\nrepeat 2 touch 80 100\nexpect sounds 3\nexpect sounds 0", ""},
    {"touch 80 100\nexpect sounds 0", "line 3: expect sounds 0: played 1"},
    {"expect music playing", ""},
    {"expect music stopped", "line 2: expect music stopped: the music is playing"},
    {"back\nexpect music stopped", ""},
    {"back\nexpect music playing", "line 3: expect music playing: the music is stopped"},
    {"touch 240 100\nexpect alert \"Lab Alert\"", ""},
    {"touch 240 100\nexpect alert Other", "line 3: expect alert Other: the alert is \"Lab Alert\""},
    {"expect alert \"Lab Alert\"", "line 2: expect alert \"Lab Alert\": no alert is up"},
    {"expect no-alert", ""},
    {"touch 240 100\nexpect no-alert", "line 3: expect no-alert: the alert \"Lab Alert\" is up"},
    {"expect opened none\ntouch 240 200\nexpect opened mail\nexpect opened none", ""},
    {"touch 240 200\nexpect opened sms", "line 3: expect opened sms: last opened: mail"},
    {"touch 240 200\nexpect opened mail\nexpect opened mail",
     "line 4: expect opened mail: last opened: none"},
    {"expect selected widget false\ntouch 30 390\nexpect selected widget true", ""},
    {"expect selected widget true",
     "line 2: expect selected widget true: the item is not selected"},
    {"touch 30 390\nexpect selected widget false",
     "line 3: expect selected widget false: the item is selected"},
    {"expect selected gadget false", "line 2: expect selected gadget false: no item named gadget"},
    // look: each selector and each property, holding and not.
    {"expect look file:panel.png x 80\nexpect look file:panel.png y 100.005", ""},
    {"expect look file:panel.png x 81", "line 2: expect look file:panel.png x 81: the x is 80"},
    {"expect look file:panel.png y 100.02",
     "line 2: expect look file:panel.png y 100.02: the y is 100"},
    {"expect look file:panel.png w 100\nexpect look file:panel.png h 100", ""},
    {"expect look file:panel.png w 90", "line 2: expect look file:panel.png w 90: the w is 100"},
    {"expect look file:panel.png h 90", "line 2: expect look file:panel.png h 90: the h is 100"},
    {"touch 80 100\nexpect look file:panel.png alpha 0.5", ""},
    {"touch 80 100\nexpect look file:panel.png alpha 1",
     "line 3: expect look file:panel.png alpha 1: the alpha is 0.5"},
    {"expect look kind:rect rotation 30\nexpect look kind:rect rotation -330", ""},
    {"expect look kind:rect rotation 210",
     "line 2: expect look kind:rect rotation 210: the rotation is 30"},
    {"expect look kind:rect fill 1,0,0", ""},
    {"expect look kind:rect fill 1,0,0.5",
     "line 2: expect look kind:rect fill 1,0,0.5: the fill is [1.0,0.0,0.0]"},
    {"expect look file:panel.png fill 1,1,1",
     "line 2: expect look file:panel.png fill 1,1,1: the object has no fill"},
    {"touch 30 390\nexpect look file:widget.png exposure 1.2", ""},
    {"expect look file:widget.png exposure 1.2",
     "line 2: expect look file:widget.png exposure 1.2: the exposure is 0"},
    {"expect look file:panel.png blend normal", ""},
    {"expect look file:panel.png blend add",
     "line 2: expect look file:panel.png blend add: the blend is normal"},
    {"expect look text:Hello y 300", ""},
    {"expect look text:Hello x 150", "line 2: expect look text:Hello x 150: the x is 160"},
    {"expect look file:twin.png#2 x 140\nexpect look file:twin.png#1 x 100", ""},
    {"expect look file:twin.png#2 x 100",
     "line 2: expect look file:twin.png#2 x 100: the x is 140"},
    {"expect look file:twin.png#3 x 100",
     "line 2: expect look file:twin.png#3 x 100: no object file:twin.png#3 is visible"},
    {"expect look at:240,200 fill 0,0,1\nexpect look at:80,100 w 100", ""},
    {"expect look at:240,200 fill 1,0,0",
     "line 2: expect look at:240,200 fill 1,0,0: the fill is [0.0,0.0,1.0]"},
    {"expect look at:5,5 x 5", "line 2: expect look at:5,5 x 5: no object at:5,5 is visible"},
    // input commands that can fail name their line the same way
    {"answer One", "line 2: answer One: no alert is up"},
    {"touch 240 100\nanswer Three",
     "line 3: answer Three: the alert \"Lab Alert\" has no button Three"},
    {"dismiss", "line 2: dismiss: no alert is up"},
};

// A TEST_F body belongs to a class derived from this one, which is why the table test can call
// SetUp and TearDown itself.
class ScriptExpectations : public testing_support::RoomTest {
  protected:
    // The base set-up has to come first, because the registration uses the engine.
    void SetUp() override {
        RoomTest::SetUp();
        fixture::registerLabScenes(engine->scenes());
    }
};

// The look rows also pin down how values are compared. A y of 100 matches 100.005 but not 100.02,
// and a rotation of 30 matches -330, a full turn away, but not 210.
TEST_F(ScriptExpectations, EachKindHoldsOrFailsNamingItsLine) {
    for (const Case& c : kCases) {
        // The framework has already called SetUp when the body starts, so each pass tears down
        // before it sets up. After the last row the fixture is left standing for the framework's
        // own TearDown, and the calls stay paired.
        TearDown();
        SetUp();
        std::ostringstream out;
        // The runner is made after SetUp because it works on the current engine and audio. A new
        // one for each row also keeps sound counts apart. Within one run a check uses up what it
        // counted: one touch and two repeated ones satisfy "expect sounds 3", and "expect sounds
        // 0" holds right after.
        runner::ScriptRunner run(*engine, *audio, out);
        // Rows leave out the final line break, so it is added here.
        const std::string script = std::string("goto lab\n") + c.script + "\n";
        // Parsing happens before the run, so a malformed row would throw a ParseError here and end
        // the whole test instead of giving a message to compare. Rows that are meant to fail must
        // still parse.
        runner::RunResult r = run.run(runner::parseScript(script));
        // The whole text is compared, so a change to the runner's wording needs the same change in
        // the table. A mismatch does not stop the loop, and the script is printed to tell which
        // row it was.
        EXPECT_EQ(r.message, c.failure) << script;
        // The first character decides: it is the terminating zero for "", which gives 0, and the
        // "l" of "line" otherwise, which gives 1. The field must therefore not be null. A goto to
        // an unknown scene ends with 2 and would not fit this table.
        EXPECT_EQ(r.exitCode, *c.failure ? 1 : 0) << script;
    }
}

TEST_F(ScriptExpectations, AFailureStopsTheRun) {
    std::ostringstream out;
    runner::ScriptRunner run(*engine, *audio, out);
    runner::RunResult r = run.run(runner::parseScript("goto lab\nexpect scene menu\ndump\n"));
    EXPECT_EQ(r.exitCode, 1);
    // The dump would print to this stream, so an empty text proves that it was not reached. It
    // also shows that the failure message comes back in the result and is not printed here.
    EXPECT_EQ(out.str(), "") << "the dump after the failing line ran";
}

} // namespace
