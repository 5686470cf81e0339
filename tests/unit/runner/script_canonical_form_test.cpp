// The play-script parser and its canonical form: odd arguments that the fuzzer found survive a
// print and a second parse unchanged; malformed numbers are refused as malformed lines.

#include "runner/script.h"

#include <gtest/gtest.h>

namespace {

// Checks that printing settles after one round: a script is parsed, printed, parsed again and
// printed again, and both the commands and the two printed texts must agree. Commands are compared
// by name, args and value only, so their line numbers are left out of the comparison. The tests
// below pass odd quoting and JSON values through this helper, and check separately that malformed
// input ends in a ParseError.
void expectSameAfterPrinting(const std::string& text) {
    auto first = runner::parseScript(text);
    std::string printed = runner::printScript(first);
    std::vector<runner::Command> second;
    ASSERT_NO_THROW(second = runner::parseScript(printed)) << printed;
    ASSERT_EQ(second.size(), first.size()) << printed;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].name, first[i].name) << printed;
        EXPECT_EQ(second[i].args, first[i].args) << printed;
        EXPECT_EQ(second[i].value, first[i].value) << printed;
    }
    EXPECT_EQ(runner::printScript(second), printed);
}

} // namespace

TEST(ScriptCanonicalForm, OddArgumentsSurviveAPrint) {
    for (const char* text : {
             "answer \"a\rb\"\n",                 // a carriage return inside quotes
             "answer \"No, Thanks\"\n",           // a blank
             "expect text \"a \\\" b \\\\ c\"\n", // escapes
             "expect text \"#not a comment\"\n",
             "answer \"\"\n", // empty
             "expect setting \"odd key\" {\"a\":[1,2.5,null]}\n",
             "repeat 2 answer \"x\ty\"\n",
         })
        expectSameAfterPrinting(text);
}

TEST(ScriptCanonicalForm, MalformedNumbersAreRefusedNotThrown) {
    // The lengths 9 and 11 keep the zero byte and what follows it; built from a plain literal, the
    // first string would stop at "wait ".
    for (std::string text : {std::string("wait \0-5\n", 9), std::string("touch 1\0 2\n", 11),
                             std::string("touch 1e999 2\n"), std::string("wait nan\n")})
        EXPECT_THROW(runner::parseScript(text), runner::ParseError) << text;
    // 1e-320 is below the smallest normal double but still not zero, so it must pass where the
    // overflowing 1e999 fails.
    EXPECT_NO_THROW(runner::parseScript("wait 1e-320\ntouch 1e-320 0x10\n"));
}

TEST(ScriptCanonicalForm, AJsonValueIsTakenAsWritten) {
    auto c = runner::parseScript("expect saved k {\"a\": \"b \\\" c\", \"d\": [1, 2]}\n");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].value, nlohmann::json::parse(R"({"a": "b \" c", "d": [1, 2]})"));
    expectSameAfterPrinting("expect global exitPicture \"room 53_a.jpg\"\n");
    EXPECT_THROW(runner::parseScript("expect setting k\n"), runner::ParseError);
    EXPECT_THROW(runner::parseScript("expect setting k {\"a\": 1} 2\n"), runner::ParseError);
}

TEST(ScriptCanonicalForm, ShowZonesTakesOnOrOff) {
    expectSameAfterPrinting("show-zones on\nshow-zones off\n");
    for (const char* text :
         {"show-zones\n", "show-zones yes\n", "show-zones on off\n", "repeat 2 show-zones on\n"}) {
        try {
            runner::parseScript(std::string("dump\n") + text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const runner::ParseError& e) {
            EXPECT_EQ(e.line, 2) << text; // the error names the line
        }
    }
}
