// The walkthrough's pages: the room's words over the derived ones, and steps a player takes as
// one joined into one.

#include "shell/guide_pages.h"

#include <gtest/gtest.h>

using game::guide::composePages;
using game::guide::parseWords;

namespace {

// Feeds small path documents to composePages and compares the sentences that come out with the
// ones expected. One helper builds a single step, the other flattens the page of room 60 into a
// list of texts, so a case reads as sentences in and sentences out. Parsing the words text is
// tested apart from its use; the joining test fills in its rows and items by hand.
nlohmann::json step(const std::string& kind, const std::string& what, std::vector<int> rows,
                    const std::string& says, const std::string& line) {
    return {{"kind", kind},    {"what", what},   {"rows", rows},   {"says", says},
            {"view", "v.jpg"}, {"at", {10, 20}}, {"lines", {line}}};
}

std::vector<std::string> texts(const nlohmann::json& paths,
                               const std::map<int, game::guide::Words>& words = {}) {
    std::vector<std::string> out;
    const auto pages = composePages(paths, words);
    // The lookup throws when room 60 has no page, so a path document that lost it fails the test
    // instead of giving an empty list.
    for (auto& s : pages.at(60).steps)
        out.push_back(s.text);
    return out;
}

} // namespace

TEST(GuidePages, WordsFileKeysStepsByRowAndNamesItems) {
    // Two good lines stand among a comment, a row whose number is not one, a line without a colon
    // and a blank line. Exactly one row must come through.
    auto w = parseWords("# a comment\nrow 3: Pry the loose board open.\nitem key_gold: golden key\n"
                        "row x: ignored\nno colon here\n\n");
    EXPECT_EQ(w.rows.size(), 1u);
    EXPECT_EQ(w.rows.at(3), "Pry the loose board open.");
    EXPECT_EQ(w.items.at("key_gold"), "golden key");
}

TEST(GuidePages, StepsAPlayerTakesAsOneAreJoined) {
    // Nine steps become five. Selecting the key and using it make one sentence; the two taps on
    // tile 1 become a count that keeps the last colour shown, blue; the keys 8, 6 and Enter become
    // one typed number, 86.
    nlohmann::json paths = {
        {"60",
         {step("touch", "a", {1}, "Pick up the key gold.", "touch 50 50"),
          step("touch", "key_gold", {}, "Select the key gold.", "touch 30 390"),
          step("touch", "b", {3}, "Use the key gold here.", "touch 150 40"),
          step("touch", "", {}, "Tap tile 1 (it shows green).", "touch 130 180"),
          step("touch", "", {}, "Tap tile 1 (it shows blue).", "touch 130 180"),
          step("touch", "8", {}, "Type 8 on the number pad.", "touch 246 244"),
          step("touch", "6", {}, "Type 6 on the number pad.", "touch 132 244"),
          step("touch", "enter", {}, "Press Enter on the number pad.", "touch 212 355"),
          step("touch", "g", {9}, "Go through the open door.", "touch 160 160")}}};
    EXPECT_EQ(texts(paths), (std::vector<std::string>{
                                "Pick up the key gold.",
                                "Select the key gold, then use the key gold here.",
                                "Tap tile 1 2 times (it shows blue).",
                                "Type 86 on the number pad and press Enter.",
                                "Go through the open door.",
                            }));
    // Words for a row replace the derived sentence whole, while an item's name is put in wherever
    // a sentence mentions it, so both mentions in the joined step change.
    game::guide::Words w;
    w.rows[9] = "Walk out through the open door.";
    w.items["key_gold"] = "golden key";
    auto worded = texts(paths, {{60, w}});
    EXPECT_EQ(worded[0], "Pick up the golden key.");
    EXPECT_EQ(worded[1], "Select the golden key, then use the golden key here.");
    EXPECT_EQ(worded.back(), "Walk out through the open door.");
}

TEST(GuidePages, MalformedPathsGiveNoPages) {
    // An array in place of an object and a key that is no room number are passed over without
    // throwing.
    EXPECT_TRUE(composePages(nlohmann::json::array(), {}).empty());
    EXPECT_TRUE(composePages(nlohmann::json{{"not a room", nlohmann::json::array()}}, {}).empty());
}
