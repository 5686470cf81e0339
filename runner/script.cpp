/*
 * Turns play-script text into Command values and prints them back as text. parseLines goes line by
 * line: tokenize cuts the arguments, parseTokens checks them against a shape string, and an
 * include line recurses through includeFile, which keeps a stack of open files to stop cycles. A
 * fault is thrown as a ParseError with its line number, so no partly parsed script is returned.
 * Printing quotes arguments the way the tokenizer reads them, so the two must change together.
 */
#include "runner/script.h"

#include "engine/services/bounded_json.h"
#include "runner/expectations.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace runner {

namespace {

namespace fs = std::filesystem;

// Bounds that keep a mistyped number from running a script for ever.
constexpr double kMaxWaitMs = 600000;        // ten minutes of game time
constexpr double kMaxDragCoordinate = 10000; // content points, far past the screen's edges
constexpr int kMaxJsonDepth = 512;           // as deep as a settings file may be

// The offset lets parseTokens cut a JSON value out of the line as written, with the quotes and
// escapes that `text` has lost.
struct Token {
    std::string text;
    std::size_t end; // offset just past the token in the line
};

// Splits a line into arguments. After `limit` of them, the rest of the line is one more token,
// as written (the JSON value of an expectation).
std::vector<Token> tokenize(const std::string& line, int lineNo,
                            std::size_t limit = std::string::npos) {
    // A token is quoted only if it begins with a quote. Inside a bare word a quote is an ordinary
    // character, so ab"c d" gives the two tokens ab"c and d". An empty pair of quotes gives an
    // empty argument.
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size())
            break;
        // With a limit of 3, the line expect setting k {"a": 1} gives three tokens and then {"a":
        // 1} whole, its blank kept.
        if (out.size() == limit) {
            out.push_back({line.substr(i), line.size()});
            break;
        }
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i];
                // Only a quote and a backslash can be escaped. Before any other character the
                // backslash stays, so "a\n" holds a backslash and an n.
                if (c == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    tok += line[i + 1];
                    i += 2;
                } else if (c == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    tok += c;
                    ++i;
                }
            }
            if (!closed)
                throw ParseError(lineNo, "unclosed quote");
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ParseError(lineNo, "text right after a closing quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                tok += line[i++];
        }
        out.push_back({tok, i});
    }
    return out;
}

// Accepts whatever strtod consumes in full, so 1e3 passes and 12px does not. The isfinite test
// refuses inf, nan and values too large for a double.
bool isNumber(const std::string& s) {
    if (s.empty())
        return false;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole argument, not a prefix up to a NUL byte inside it.
    return end == s.c_str() + s.size() && std::isfinite(d);
}

// Nine digits at most keep the value under 1,000,000,000, which fits an int, so the stoi calls
// made later cannot overflow. A sign is refused, so counts are not negative.
bool isWhole(const std::string& s) {
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Argument shapes: n number, w whole number, s string, b true|false, o on|off (and, for the
// expectations, m playing|stopped and j a key with a JSON value).
const std::map<std::string, std::string>& inputShapes() {
    // Being listed here is also what allows a command inside `repeat`: parseTokens looks here
    // first and then refuses everything else.
    static const std::map<std::string, std::string> m = {
        {"touch", "nn"},  {"press", "nn"}, {"move", "nn"},    {"release", "nn"},
        {"drag", "nnnn"}, {"back", ""},    {"back-down", ""}, {"back-up", ""},
        {"wait", "n"},    {"answer", "s"}, {"dismiss", ""},   {"goto", "s"},
    };
    return m;
}

// Commands that neither give input nor expect anything: output and the developer overlay.
const std::map<std::string, std::string>& otherShapes() {
    static const std::map<std::string, std::string> m = {
        {"dump", ""},
        {"screenshot", "s"},
        {"show-zones", "o"},
    };
    return m;
}

// expect setting|saved|global: a key, then the rest of the line as one JSON value.
bool takesJsonValue(const Expectation* x) {
    // Takes null, so an unknown expectation counts as an ordinary line and gets its error message
    // in parseTokens.
    return x && std::string(x->shape) == "j";
}

void checkShape(const std::string& shape, const std::vector<std::string>& args,
                const std::string& name, int lineNo) {
    // One letter stands for one argument, so the length of the shape is the count required and an
    // empty shape allows none. Letter s accepts any text through the default case; shape j does
    // not come here, because parseTokens handles it before.
    if (args.size() != shape.size())
        throw ParseError(lineNo, name + ": expected " + std::to_string(shape.size()) +
                                     " argument(s), got " + std::to_string(args.size()));
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const std::string& a = args[i];
        switch (shape[i]) {
        case 'n':
            if (!isNumber(a))
                throw ParseError(lineNo, name + ": not a number: " + a);
            break;
        case 'w':
            if (!isWhole(a))
                throw ParseError(lineNo, name + ": not a whole number: " + a);
            break;
        case 'b':
            if (a != "true" && a != "false")
                throw ParseError(lineNo, name + ": expected true or false: " + a);
            break;
        case 'o':
            if (a != "on" && a != "off")
                throw ParseError(lineNo, name + ": expected on or off: " + a);
            break;
        case 'm':
            if (a != "playing" && a != "stopped")
                throw ParseError(lineNo, name + ": expected playing or stopped");
            break;
        default:
            break;
        }
    }
}

// The files being read, outermost first: an include of one of them is a cycle.
using ReadingStack = std::vector<fs::path>;

// Declared ahead because includeFile and parseLines call each other.
std::vector<Command> parseLines(const std::string& text, const fs::path& folder,
                                ReadingStack& reading);

// `include PATH`: the file's commands, parsed relative to its own folder.
std::vector<Command> includeFile(const std::string& path, const fs::path& folder,
                                 ReadingStack& reading, int lineNo) {
    if (path.empty())
        throw ParseError(lineNo, "include: an empty path");
    const std::string what = "include " + path;
    const fs::path file = folder / path;
    std::error_code ec;
    // The canonical form makes different spellings of one file equal, such as a/../b.txt and
    // b.txt, which the cycle test relies on. If it cannot be had, the absolute path is tidied as
    // text only.
    fs::path key = fs::weakly_canonical(file, ec);
    if (ec)
        key = fs::absolute(file, ec).lexically_normal();
    // The stack holds only files still being read, so a script may include the same file twice in
    // a row, but not from within itself.
    for (const fs::path& open : reading)
        if (open == key)
            throw ParseError(lineNo, what + ": a cycle: the file is already being included");
    auto text = readScriptFile(file.string());
    if (!text)
        throw ParseError(lineNo, what + ": " + file.string() + " is not a readable file");
    // Stays on the stack just for the nested parse. After a ParseError it is not popped, as the
    // error passes up through every open include and ends the parse.
    reading.push_back(key);
    try {
        auto commands = parseLines(*text, file.parent_path(), reading);
        reading.pop_back();
        return commands;
    } catch (const ParseError& e) {
        // Each level wraps the inner message under the line of its own include, so the text reads
        // as a chain from the outermost file to the fault.
        throw ParseError(lineNo, what + ": " + e.what());
    }
}

// The command starts at token `first`: 0 for a whole line, 2 for the one inside a repeat. The
// order of the lookups is a rule in itself: input commands come before the inRepeat refusal and
// everything else after it, so "repeat 3 repeat 2 back" is refused.
Command parseTokens(const std::string& line, const std::vector<Token>& toks, std::size_t first,
                    int lineNo, bool inRepeat) {
    Command c;
    c.line = lineNo;
    const std::string& head = toks[first].text;
    auto rest = [&](std::size_t from) {
        std::vector<std::string> a;
        for (std::size_t i = from; i < toks.size(); ++i)
            a.push_back(toks[i].text);
        return a;
    };
    if (auto it = inputShapes().find(head); it != inputShapes().end()) {
        c.name = head;
        c.args = rest(first + 1);
        checkShape(it->second, c.args, head, lineNo);
        if (head == "wait") {
            const double ms = std::strtod(c.args[0].c_str(), nullptr);
            if (ms < 0)
                throw ParseError(lineNo, "wait: negative time");
            // The message spells the limit out, so it must change together with kMaxWaitMs. The
            // drag message below depends on its constant in the same way.
            if (ms > kMaxWaitMs)
                throw ParseError(lineNo, "wait: at most 600000 ms (ten minutes), not " + c.args[0]);
        }
        if (head == "drag")
            for (auto& a : c.args)
                if (std::abs(std::strtod(a.c_str(), nullptr)) > kMaxDragCoordinate)
                    throw ParseError(lineNo,
                                     "drag: coordinates lie within -10000..10000, not " + a);
        return c;
    }
    if (inRepeat)
        throw ParseError(lineNo, "repeat: not an input command: " + head);
    if (head == "repeat") {
        // The shortest form, "repeat 3 back", has three tokens. The inner command's own arguments
        // are checked when it is parsed below.
        if (toks.size() < first + 3)
            throw ParseError(lineNo, "repeat: expected a count and a command");
        if (!isWhole(toks[first + 1].text))
            throw ParseError(lineNo, "repeat: not a whole number: " + toks[first + 1].text);
        c.name = "repeat";
        c.count = std::stoi(toks[first + 1].text);
        // Parses the same tokens from two places further on, so the inner command carries the same
        // line number. Setting inRepeat limits it to input commands.
        c.inner = std::make_shared<Command>(parseTokens(line, toks, first + 2, lineNo, true));
        return c;
    }
    if (auto it = otherShapes().find(head); it != otherShapes().end()) {
        c.name = head;
        c.args = rest(first + 1);
        checkShape(it->second, c.args, head, lineNo);
        return c;
    }
    if (head == "expect") {
        if (toks.size() < first + 2)
            throw ParseError(lineNo, "expect: what to expect is missing");
        const std::string& what = toks[first + 1].text;
        c.name = "expect " + what;
        const Expectation* x = findExpectation(what);
        if (!x)
            throw ParseError(lineNo, "expect: unknown expectation: " + what);
        if (takesJsonValue(x)) {
            if (toks.size() < first + 4)
                throw ParseError(lineNo, c.name + ": expected a key and a JSON value");
            c.args = {toks[first + 2].text};
            // Starts right after the key, so it still has its leading blank, which JSON ignores.
            std::string raw = line.substr(toks[first + 2].end);
            bool tooDeep = false;
            c.value = eng::parseBoundedJson(raw, kMaxJsonDepth, tooDeep);
            // Tested before is_discarded, so that too deep a value gets its own message rather
            // than being called invalid JSON.
            if (tooDeep)
                throw ParseError(lineNo, c.name + ": JSON value nested more than " +
                                             std::to_string(kMaxJsonDepth) + " levels deep");
            if (c.value.is_discarded())
                throw ParseError(lineNo, c.name + ": not a JSON value:" + raw);
            // The compact text of the value fills the second argument; comparisons use c.value
            // itself.
            c.args.push_back(c.value.dump());
            return c;
        }
        c.args = rest(first + 2);
        checkShape(x->shape, c.args, c.name, lineNo);
        return c;
    }
    throw ParseError(lineNo, "unknown command: " + head);
}

// An empty argument must come out as a pair of quotes, or reading it back would lose it. The
// characters escaped are the two that the tokenizer unescapes: a"b is printed as "a\"b".
std::string quote(const std::string& s) {
    // Quoted when the tokenizer would split or unescape it (a carriage return is a blank).
    bool plain = !s.empty() && s.find_first_of(" \t\r\"\\") == std::string::npos && s[0] != '#';
    if (plain)
        return s;
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::vector<Command> parseLines(const std::string& text, const fs::path& folder,
                                ReadingStack& reading) {
    std::vector<Command> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::size_t p = line.find_first_not_of(" \t\r");
        if (p == std::string::npos || line[p] == '#')
            continue;
        // expect setting|saved|global KEY JSON: the JSON value is not split into arguments.
        auto toks = tokenize(line, lineNo, 3);
        // The split limited to three is kept only for a JSON expectation. Other lines are split
        // again in full, since their fourth token may hold several arguments: "drag 1 2 3 4" first
        // ends in "3 4".
        bool jsonValue = toks.size() == 4 && toks[0].text == "expect" &&
                         takesJsonValue(findExpectation(toks[1].text));
        if (!jsonValue)
            toks = tokenize(line, lineNo);
        if (toks.empty())
            continue;
        if (toks[0].text == "include") {
            Command c;
            c.line = lineNo;
            c.name = "include";
            for (std::size_t i = 1; i < toks.size(); ++i)
                c.args.push_back(toks[i].text);
            // Must come before toks[1] is read: it throws unless there is exactly one path.
            checkShape("s", c.args, c.name, lineNo);
            // The file's commands stay nested here instead of joining `out`, so their line numbers
            // still belong to their own file and printing gives back the include line.
            c.included = includeFile(toks[1].text, folder, reading, lineNo);
            out.push_back(std::move(c));
            continue;
        }
        out.push_back(parseTokens(line, toks, 0, lineNo, false));
    }
    return out;
}

} // namespace

// The script's own path goes on the stack first, so a file that includes it back is a cycle.
// Standard input and unnamed text have no path to put there, and their includes are looked up from
// the working directory.
std::vector<Command> parseScript(const std::string& text, const std::string& file) {
    ReadingStack reading;
    fs::path folder = ".";
    if (!file.empty() && file != "-") {
        std::error_code ec;
        reading.push_back(fs::weakly_canonical(file, ec));
        folder = fs::path(file).parent_path();
        if (folder.empty())
            folder = ".";
    }
    return parseLines(text, folder, reading);
}

std::optional<std::string> readScriptFile(const std::string& path) {
    // A regular file only: a folder would read as an empty script, a FIFO would block.
    std::error_code ec;
    // With the error_code form, a path that cannot be looked at gives false instead of an
    // exception, so callers only have nullopt to handle.
    if (!fs::is_regular_file(path, ec) || ::access(path.c_str(), R_OK) != 0)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> commandNames() {
    std::vector<std::string> names = {"repeat", "include"};
    // Both maps yield their names in sorted order; the expectations follow in the order of their
    // table.
    for (const auto& shapes : {inputShapes(), otherShapes()})
        for (const auto& [name, shape] : shapes)
            names.push_back(name);
    for (const std::string& what : expectationNames())
        names.push_back("expect " + what);
    return names;
}

std::string printCommand(const Command& c) {
    if (c.name == "repeat")
        return "repeat " + std::to_string(c.count) + " " + printCommand(*c.inner);
    // Prints the line alone, not the commands read from the file.
    if (c.name == "include")
        return "include " + quote(c.args[0]);
    std::string out = c.name;
    // rfind from position 0 tests for the prefix, and substr(7) drops the seven characters of
    // "expect ". The JSON is printed unquoted because the tokenizer takes the rest of the line as
    // it stands.
    if (c.name.rfind("expect ", 0) == 0 && takesJsonValue(findExpectation(c.name.substr(7))))
        return out + " " + quote(c.args[0]) + " " + c.value.dump();
    for (auto& a : c.args)
        out += " " + quote(a);
    return out;
}

std::string printScript(const std::vector<Command>& commands) {
    std::string out;
    for (auto& c : commands)
        out += printCommand(c) + "\n";
    return out;
}

bool usesCommand(const std::vector<Command>& commands, const std::string& name) {
    for (const Command& c : commands)
        for (const Command* k = &c; k; k = k->inner.get())
            if (k->name == name || usesCommand(k->included, name))
                return true;
    return false;
}

} // namespace runner
