#pragma once
// The play-script expectations as one table: each one's name (the word after `expect`), the
// shape of its arguments, which the parser checks, and the handler the runner calls.

#include "runner/script.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Engine;
class HeadlessAudio;
} // namespace eng

namespace runner {

// What the handlers look at, and what `expect sounds` and `expect opened` count from.
struct ExpectContext {
    eng::Engine& engine;
    eng::HeadlessAudio& audio;
    int soundsMark = 0;         // touch sounds played up to the last `expect sounds`
    std::size_t openedMark = 0; // requests to open something up to the last `expect opened`
};

// Returns the failure (what was found instead), or "" when the expectation holds.
using ExpectHandler = std::string (*)(ExpectContext& ctx, const Command& c);

struct Expectation {
    const char* name;
    // One letter an argument: n a number, w a whole number, s a string, b true|false,
    // m playing|stopped, j a key followed by one JSON value (the rest of the line).
    const char* shape;
    ExpectHandler check;
};

// The expectation named so, or nullptr.
const Expectation* findExpectation(const std::string& name);
// Every expectation's name, in the table's order.
std::vector<std::string> expectationNames();

// Touch sounds the audio has played since it started.
int touchSoundsPlayed(const eng::HeadlessAudio& audio);

} // namespace runner
