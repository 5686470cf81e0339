// `include PATH`: the included file's commands take the include's place, paths are relative to
// the including file's folder, and a missing file, a cycle or a malformed included line makes
// the script malformed with a message naming the include's line and the line in the file.

#include "runner/script_runner.h"
#include "tests/host/lab_scenes.h"
#include "tests/unit/rooms/room_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ScriptInclude : public testing_support::RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        fixture::registerLabScenes(engine->scenes());
        root = testing_support::tempDir();
    }
    void TearDown() override {
        fs::remove_all(root);
        RoomTest::TearDown();
    }
    // Writes a script under the scratch folder; returns its path.
    std::string write(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(root) / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::vector<runner::Command> parse(const std::string& rel) {
        const std::string path = (fs::path(root) / rel).string();
        return runner::parseScript(*runner::readScriptFile(path), path);
    }
    // The parse error of the script, or "" when it parses.
    std::string parseError(const std::string& rel) {
        try {
            parse(rel);
        } catch (const runner::ParseError& e) {
            return e.what();
        }
        return "";
    }
    runner::RunResult run(const std::string& rel) {
        std::ostringstream out;
        runner::ScriptRunner r(*engine, *audio, out);
        return r.run(parse(rel));
    }

    std::string root;
};

TEST_F(ScriptInclude, PathsAreRelativeToTheIncludingFilesFolder) {
    write("main.play", "goto lab\ninclude parts/a.play\nexpect scene lab\n");
    write("parts/a.play", "# a\ninclude deeper/b.play\ntouch 80 100\n");
    write("parts/deeper/b.play", "expect scene lab\n");
    // A file of the same name beside main.play must not be the one taken.
    write("deeper/b.play", "expect scene menu\n");
    auto commands = parse("main.play");
    ASSERT_EQ(commands.size(), 3u);
    const runner::Command& inc = commands[1];
    EXPECT_EQ(inc.name, "include");
    EXPECT_EQ(inc.line, 2);
    ASSERT_EQ(inc.included.size(), 2u);
    EXPECT_EQ(inc.included[0].name, "include");
    EXPECT_EQ(inc.included[0].line, 2);
    ASSERT_EQ(inc.included[0].included.size(), 1u);
    EXPECT_EQ(runner::printCommand(inc.included[0].included[0]), "expect scene lab");
    EXPECT_EQ(inc.included[1].name, "touch");
    EXPECT_EQ(inc.included[1].line, 3);
    EXPECT_EQ(runner::printCommand(inc), "include parts/a.play");
    EXPECT_TRUE(runner::usesCommand(commands, "touch"));
    EXPECT_FALSE(runner::usesCommand(commands, "screenshot"));

    runner::RunResult r = run("main.play");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_TRUE(game::globals().flag("level51puzzle1Completed")) << "the included touch ran";
}

TEST_F(ScriptInclude, AnIncludeThatCannotBeReadIsAMalformedLine) {
    struct Case {
        std::string script;  // main.play
        std::string message; // its parse error; $ROOT stands for the scratch folder
    };
    write("self.play", "dump\ninclude self.play\n");
    write("a.play", "include b.play\n");
    write("b.play", "dump\ninclude a.play\n");
    write("bad.play", "dump\ndump\ntuoch 1 2\n");
    write("quoted name.play", "dump\n");
    fs::create_directories(fs::path(root) / "folder.play");
    const Case cases[] = {
        {"include missing.play", "line 1: include missing.play: $ROOT/missing.play is not a "
                                 "readable file"},
        {"dump\ninclude folder.play",
         "line 2: include folder.play: $ROOT/folder.play is not a readable file"},
        {"include self.play",
         "line 1: include self.play: line 2: include self.play: a cycle: the file is already "
         "being included"},
        {"include a.play", "line 1: include a.play: line 1: include b.play: line 2: include "
                           "a.play: a cycle: the file is already being included"},
        {"include main.play", "line 1: include main.play: a cycle: the file is already being "
                              "included"},
        {"include ./main.play", "line 1: include ./main.play: a cycle: the file is already being "
                                "included"},
        {"dump\ninclude bad.play", "line 2: include bad.play: line 3: unknown command: tuoch"},
        {"include", "line 1: include: expected 1 argument(s), got 0"},
        {"include a.play b.play", "line 1: include: expected 1 argument(s), got 2"},
        {"include \"\"", "line 1: include: an empty path"},
        {"repeat 2 include self.play", "line 1: repeat: not an input command: include"},
        {"include \"quoted name.play\"", ""},
    };
    for (const Case& c : cases) {
        write("main.play", c.script + "\n");
        std::string want = c.message;
        if (auto at = want.find("$ROOT"); at != std::string::npos)
            want.replace(at, 5, root);
        EXPECT_EQ(parseError("main.play"), want) << c.script;
    }
}

TEST_F(ScriptInclude, AFailureInsideAnIncludedFileNamesBothLines) {
    struct Case {
        std::string part; // parts/p.play, included at line 2 of main.play
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"expect scene lab\nexpect scene menu", 1,
         "line 2: include parts/p.play: line 2: expect scene menu: the scene shown is lab"},
        {"dismiss", 1, "line 2: include parts/p.play: line 1: dismiss: no alert is up"},
        {"goto nowhere", 2,
         "line 2: include parts/p.play: line 1: goto nowhere: there is no scene nowhere"},
        // The marks of `expect sounds` are the run's, not the file's.
        {"touch 80 100\nexpect sounds 0", 1,
         "line 2: include parts/p.play: line 2: expect sounds 0: played 1"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        write("parts/p.play", c.part + "\n");
        write("main.play", "goto lab\ninclude parts/p.play\ndump\n");
        runner::RunResult r = run("main.play");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.part;
        EXPECT_EQ(r.message, c.message) << c.part;
    }
    // The sounds counted inside an include are not counted again after it.
    TearDown();
    SetUp();
    write("parts/p.play", "touch 80 100\nexpect sounds 1\n");
    write("main.play", "goto lab\ninclude parts/p.play\nexpect sounds 0\n");
    EXPECT_EQ(run("main.play").message, "");
}

} // namespace
