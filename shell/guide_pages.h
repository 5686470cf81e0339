#pragma once
// The game's own walkthrough: one page per room, made from the solver's shortest paths
// (guide/paths.json) and the step words written for them (guide/words/roomNN.txt, keyed by
// row), both copied under assets/guide/ by the build.

#include "engine/display/node.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace game::guide {

struct Step {
    std::string text; // in a player's words
    std::string view; // the file of the view where it happens (under the room's art folder)
    eng::Point at;    // where the finger goes
};

struct Page {
    int room = 0;
    std::vector<Step> steps;
};

// The words written for one room: "row N: text" tells what row N's step does, "item NAME:
// words" names an item as the pictures draw it, and "touch NAME: text" tells a touch on the
// room's object NAME that fires no row (a device of its own, a clock face).
struct Words {
    std::map<int, std::string> rows;
    std::map<std::string, std::string> items;
    std::map<std::string, std::string> touches;
};
Words parseWords(const std::string& text);

// The words for an item that has none of its own: "key_chain" is "key chain", "hearingAid"
// "hearing aid".
std::string itemWords(const std::string& item);

// The pages from the paths' data and each room's words.
std::map<int, Page> composePages(const nlohmann::json& paths, const std::map<int, Words>& words);

// The pages read from a folder holding paths.json and words/ (by default the game's
// assets/guide/), once; rooms without a path have no page.
const std::map<int, Page>& pages();
std::map<int, Page> loadPages(const std::string& folder);

} // namespace game::guide
