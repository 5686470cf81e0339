#pragma once
// The play-script language: parsing a script into commands, and printing commands back in a
// canonical form. runner/README.md describes the language.

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

struct Command {
    int line = 0;
    std::string name;               // "touch", "expect shown", "repeat", ...
    std::vector<std::string> args;  // as written (unquoted)
    nlohmann::json value;           // the JSON value of expect setting/saved/global
    int count = 1;                  // repeat
    std::shared_ptr<Command> inner; // repeat: the command repeated
    std::vector<Command> included;  // include: the commands of the file included
};

struct ParseError : std::runtime_error {
    ParseError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
    int line;
};

// Throws ParseError naming the first malformed line. `file` is where the text was read from:
// `include` paths are taken relative to its folder ("" or "-": the current folder).
std::vector<Command> parseScript(const std::string& text, const std::string& file = "");
// The text of a script file; nullopt when it is no readable regular file.
std::optional<std::string> readScriptFile(const std::string& path);
// Whether a command named so is among the commands (those repeated and included too).
bool usesCommand(const std::vector<Command>& commands, const std::string& name);
// Every command of the language as a script writes it: "touch", ..., "expect scene", ...
std::vector<std::string> commandNames();
// One line in canonical form (quotes where needed); parsing it gives the same command.
std::string printCommand(const Command& c);
std::string printScript(const std::vector<Command>& commands);

} // namespace runner
