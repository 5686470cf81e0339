// runner/README.md is the language's reference: every command the parser knows and every field
// of `dump` is written down there, so a new one cannot land undocumented.

#include "runner/expectations.h"
#include "runner/state.h"
#include "tests/unit/rooms/room_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Reads the script language's reference from the source tree and searches it as plain text for
// names taken from the running code. One test asks the parser for its command names and the other
// dumps a live room and walks its keys, so neither keeps a list of its own. A file that cannot be
// opened gives an empty string, which the first test rules out before it searches.
std::string reference() {
    std::ifstream in(std::string(FR_SOURCE_DIR) + "/runner/README.md");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ScriptReference, EveryCommandIsDocumented) {
    const std::string doc = reference();
    ASSERT_FALSE(doc.empty());
    // The backtick in front and the space or backtick behind mark off the whole name, so a longer
    // command that begins with the same letters does not count.
    for (const std::string& name : runner::commandNames())
        EXPECT_TRUE(doc.find("`" + name + " ") != std::string::npos ||
                    doc.find("`" + name + "`") != std::string::npos)
            << name << " is not in runner/README.md";
}

class ScriptReferenceDump : public testing_support::RoomTest {};

TEST_F(ScriptReferenceDump, EveryDumpFieldIsDocumented) {
    const std::string doc = reference();
    engine->scenes().gotoScene("level51");
    const nlohmann::json dump = runner::dumpState(*engine, *audio);
    for (const auto& [key, value] : dump.items())
        EXPECT_NE(doc.find("| `" + key + "` |"), std::string::npos)
            << "the dump field " << key << " is not in runner/README.md";
    // Only the first object's fields are looked up, so the room must have at least one.
    ASSERT_FALSE(dump["objects"].empty());
    for (const auto& [key, value] : dump["objects"][0].items())
        EXPECT_NE(doc.find("`" + key + "`"), std::string::npos)
            << "the object field " << key << " is not in runner/README.md";
}

} // namespace
