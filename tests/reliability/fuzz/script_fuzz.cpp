// Fuzz target: the play-script parser over any text. It either refuses the text with an error
// naming a line, or accepts it; an accepted script printed in canonical form parses to the
// same commands, and prints again to the same text.

#include "runner/script.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char* what, const std::string& detail = "") {
    if (!ok) {
        std::fprintf(stderr, "script_fuzz: %s\n%s\n", what, detail.c_str());
        std::abort();
    }
}

bool same(const runner::Command& a, const runner::Command& b) {
    if (a.name != b.name || a.args != b.args || a.value != b.value || a.count != b.count)
        return false;
    if (bool(a.inner) != bool(b.inner) || a.included.size() != b.included.size())
        return false;
    for (std::size_t i = 0; i < a.included.size(); ++i)
        if (!same(a.included[i], b.included[i]))
            return false;
    return !a.inner || same(*a.inner, *b.inner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<runner::Command> commands;
    try {
        commands = runner::parseScript(text);
    } catch (const runner::ParseError&) {
        return 0; // refused, with the line named
    }
    const std::string printed = runner::printScript(commands);
    std::vector<runner::Command> again;
    try {
        again = runner::parseScript(printed);
    } catch (const runner::ParseError& e) {
        require(false, "the canonical form does not parse", printed + "\n" + e.what());
    }
    require(again.size() == commands.size(), "the canonical form has other commands", printed);
    for (std::size_t i = 0; i < commands.size(); ++i)
        require(same(commands[i], again[i]), "a command changed through its canonical form",
                runner::printCommand(commands[i]) + "\n" + runner::printCommand(again[i]));
    require(runner::printScript(again) == printed, "the canonical form is not stable", printed);
    return 0;
}
