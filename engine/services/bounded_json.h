#pragma once
// JSON from outside (a file, a script line) parsed no deeper than a limit: copying, printing or
// freeing a value recurses once per level, so a deep one would overflow the stack.

#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// The value, or a discarded one (is_discarded()) when the text is not JSON or is nested more
// than `maxDepth` levels; `tooDeep` then tells the two apart.
inline nlohmann::json parseBoundedJson(const std::string& text, int maxDepth, bool& tooDeep) {
    tooDeep = false;
    auto guard = [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, guard, false);
    if (tooDeep)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return j;
}

} // namespace eng
