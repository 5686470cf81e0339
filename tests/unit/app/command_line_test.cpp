// Bad command lines and bad script lines fail loudly: usage errors and malformed scripts exit
// 2 with a message that names the fault (and, for a script, its line); --help prints the usage
// on standard output and exits 0.

#include "tests/unit/engine/engine_fixture.h"
#include "tests/unit/engine/sdl/game_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using testing_support::runGame;

// One run of the game. The text is searched for anywhere in the output, so a case can give just
// the telling part of a message.
struct CommandLine {
    std::vector<std::string> args;
    int exitCode;
    std::string said; // on standard error (standard output for exit 0)
};

TEST(CommandLine, BadOnesAreUsageErrorsAndHelpIsNot) {
    const std::string dir = testing_support::tempDir();
    // A path that exists but is a directory, to set beside the missing file in the --script cases.
    std::filesystem::create_directory(dir + "/folder");
    // A flag that takes no value leaves the next word to be judged as an option, hence "unknown
    // option on". Where a value is due, a word with a leading dash is refused, so -1 fails as a
    // missing value and not as a scale out of range. 0.2 and 8.5 lie just past the two ends, and
    // nan would slip through a test that only asks whether a number is too small or too large.
    // /dev/zero can be opened but has no end, so reading it whole would never finish.
    const std::vector<CommandLine> cases = {
        {{"--help"}, 0, "usage: fiftyrooms"},
        {{"-h"}, 0, "usage: fiftyrooms"},
        {{"--headless", "--data-dir", dir, "--help"}, 0, "--window-scale S"},
        {{"--show-zones", "--help"}, 0, "--show-zones      draw the developer overlay"},
        {{"--show-zones", "on"}, 2, "unknown option on"},
        {{"--data-dir", "--headless"},
         2,
         "--data-dir needs a value (DIR), not the option --headless"},
        {{"--script", "--headless"}, 2, "--script needs a value"},
        {{"--platform", "-h"}, 2, "--platform needs a value"},
        {{"--data-dir"}, 2, "--data-dir needs a value"},
        {{"--window-scale", "1e-300"}, 2, "from 0.25 to 8, not 1e-300"},
        {{"--window-scale", "0.2"}, 2, "from 0.25 to 8"},
        {{"--window-scale", "8.5"}, 2, "from 0.25 to 8"},
        {{"--window-scale", "-1"}, 2, "--window-scale needs a value"},
        {{"--window-scale", "nan"}, 2, "from 0.25 to 8"},
        {{"--window-scale", "2x"}, 2, "from 0.25 to 8"},
        {{"--version-of-nothing"}, 2, "unknown option --version-of-nothing"},
        {{"--version"}, 0, "fiftyrooms " FR_TEST_VERSION "\n"},
        {{"--record"}, 2, "--record needs a value (FILE)"},
        {{"--record", "--headless"}, 2, "--record needs a value (FILE), not the option"},
        {{"--record", "", "--headless"}, 2, "--record needs a file"},
        {{"--record", dir + "/no/such/folder/rec.play", "--headless", "--data-dir", dir},
         2,
         "cannot write " + dir + "/no/such/folder/rec.play"},
        {{"--platform", "windows"}, 2, "android, ios or desktop"},
        {{"--data-dir", dir, "--script", dir + "/folder"}, 2, "is not a readable file"},
        {{"--data-dir", dir, "--script", dir + "/missing.play"}, 2, "is not a readable file"},
        {{"--data-dir", dir, "--script", "/dev/zero"}, 2, "is not a readable file"},
    };
    for (auto& c : cases) {
        std::string line;
        for (auto& a : c.args)
            line += " " + a;
        auto r = runGame(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << line << "\n" << r.err;
        // Picking the stream by the expected status also checks where the text went: help on
        // standard error would fail its case.
        const std::string& said = c.exitCode == 0 ? r.out : r.err;
        EXPECT_NE(said.find(c.said), std::string::npos)
            << line << ": expected \"" << c.said << "\" in\n"
            << said;
    }
    std::filesystem::remove_all(dir);
}

// The expected text is matched as written, its "line N: " included, so the right message with the
// wrong line number fails.
struct ScriptLine {
    std::string script;
    std::string said; // on standard error, after "line N: "
};

TEST(ScriptLines, BadOnesAreScriptErrorsNamingTheLine) {
    const std::string dir = testing_support::tempDir();
    // The brackets balance, so depth is the only fault. A parser that recursed once per level
    // without a limit could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Scripts with a good first line show that the line number is really counted. 600001 is one
    // past the longest wait, 1e300 is too large for a 64-bit integer and so must be refused before
    // any conversion to one, and the repeat case shows that the limit holds for a nested command
    // too.
    const std::vector<ScriptLine> cases = {
        {"expect scene menu\ngoto nowhere\n", "line 2: goto nowhere: there is no scene nowhere"},
        {"goto level101\n", "line 1: goto level101: there is no scene level101"},
        {"expect scene menu\nexpect setting x " + deep + "\n",
         "line 2: expect setting: JSON value nested"},
        {"expect saved x " + deep + "\n", "line 1: expect saved: JSON value nested"},
        {"wait 1e12\n", "line 1: wait: at most 600000 ms"},
        {"wait 1e300\n", "line 1: wait: at most 600000 ms"},
        {"wait 600001\n", "line 1: wait: at most 600000 ms"},
        {"repeat 3 wait 1e9\n", "line 1: wait: at most 600000 ms"},
        {"drag 0 0 1e9 1e9\n", "line 1: drag: coordinates lie within -10000..10000, not 1e9"},
        {"drag -20000 0 0 0\n", "line 1: drag: coordinates lie within"},
        {"dump\nshow-zones yes\n", "line 2: show-zones: expected on or off: yes"},
    };
    for (auto& c : cases) {
        const std::string path = dir + "/bad.play";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it. Truncating drops the script of the case before.
        std::ofstream(path, std::ios::trunc) << c.script;
        auto r = runGame({"--data-dir", dir, "--script", path});
        // The deeply nested scripts are over 200000 characters long, too much for a failure
        // message.
        const std::string shown = c.script.substr(0, 60);
        EXPECT_FALSE(r.timedOut) << shown;
        EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos)
            << shown << ": expected \"" << c.said << "\" in\n"
            << r.err;
    }
    // The bounds themselves are fine, and a long wait does pass its time.
    const std::string path = dir + "/fine.play";
    // These are the extreme values still allowed. The last line is reached only after the drag and
    // the wait, so it also checks that the game is still in the same scene.
    std::ofstream(path, std::ios::trunc)
        << "goto levels\ndrag -10000 0 10000 0\nwait 600000\nexpect scene levels\n";
    auto r = runGame({"--data-dir", dir, "--script", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::filesystem::remove_all(dir);
}

} // namespace

// --record writes the input of the run as a play script headed by how to replay it; the
// recording replays, and records the same input again.
TEST(CommandLine, RecordWritesAPlayScriptThatReplays) {
    const std::string dir = testing_support::tempDir();
    std::ofstream(dir + "/play.play") << "touch 160 260\nwait 100\nback\n";
    // This run and the replay get data folders of their own, so nothing saved by the first can
    // change the second.
    auto r = runGame({"--record", dir + "/rec.play", "--script", dir + "/play.play", "--data-dir",
                      dir + "/first"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A file that cannot be opened reads as empty text, so the searches below fail instead of the
    // test crashing.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::string text, line;
        while (std::getline(in, line))
            text += line + "\n";
        return text;
    };
    const std::string recorded = read(dir + "/rec.play");
    EXPECT_NE(recorded.find("\n# Replay: fiftyrooms --script THIS_FILE --data-dir DIR\n"),
              std::string::npos)
        << recorded;
    // The script's single back is recorded as its two halves. Searching for the lines as one
    // string also fixes their order and lets nothing come between them.
    EXPECT_NE(recorded.find("\ntouch 160 260\nwait 100\nback-down\nback-up\n"), std::string::npos)
        << recorded;
    r = runGame({"--script", dir + "/rec.play", "--data-dir", dir + "/again", "--record",
                 dir + "/rec2.play"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only a # in the first column marks a comment: "# Replay: ..." goes, "touch 160 260" stays.
    // Headings are left out so that just the input is compared.
    auto input = [](const std::string& text) { // the lines that are no comment
        std::string kept;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("#", 0) != 0)
                kept += line + "\n";
        return kept;
    };
    // The replay is fed back-down and back-up in place of back, so equality shows that recorded
    // commands are recorded again as themselves.
    EXPECT_EQ(input(read(dir + "/rec2.play")), input(recorded));
    std::filesystem::remove_all(dir);
}
