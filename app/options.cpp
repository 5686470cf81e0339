/*
 * Turns the command line into an Options value by way of a table. parseOptions looks each argument
 * up in optionTable, fetches a value when the entry names one, and lets the entry's function check
 * it and store it. A bad argument ends parsing with a UsageError whose text names the culprit.
 * Rules that involve two options are checked after the last argument, so the order of options does
 * not matter to them.
 */
#include "app/options.h"

#include <cmath>
#include <functional>

namespace app {

namespace {

// These bounds are also written out as text in windowScale's message and in usage(), so a change
// here needs the same change there.
constexpr double kMinWindowScale = 0.25;
constexpr double kMaxWindowScale = 8;

// One line per option: its names, its value (if it takes one) and what it sets. A new option
// is one more line here and one in usage().
struct OptionSpec {
    std::string name, alias;
    std::string value; // the value's name in messages; empty for a flag
    // Called once for each time the option is given; a flag receives an empty string. It may throw
    // UsageError to refuse the value.
    std::function<void(Options&, const std::string&)> apply;
};

// stod stops at the first character it can't use, so the count of characters read is compared with
// the whole length: "2x" reads 1 of 2 and is refused. An empty string passes that test as 0 of 0,
// but v is still 0 and falls below the minimum. The isfinite test is needed for "nan", which would
// slip through both comparisons.
double windowScale(const std::string& s) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != s.size() || !std::isfinite(v) || v < kMinWindowScale || v > kMaxWindowScale)
        throw UsageError("--window-scale must be a number from 0.25 to 8, not " + s);
    return v;
}

// Built on the first call and kept for the whole run, so parseOptions may hold pointers to its
// entries.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {"--help", "-h", "", [](Options& o, const std::string&) { o.help = true; }},
        {"--headless", "", "", [](Options& o, const std::string&) { o.headless = true; }},
        {"--data-dir", "", "DIR",
         [](Options& o, const std::string& v) {
             // An empty argument doesn't look like an option, so parseOptions lets it through and
             // it has to be refused here.
             if (v.empty())
                 throw UsageError("--data-dir needs a folder");
             o.dataDir = v;
         }},
        {"--platform", "", "NAME",
         [](Options& o, const std::string& v) {
             if (v != "android" && v != "ios" && v != "desktop")
                 throw UsageError("--platform must be android, ios or desktop, not " + v);
             o.platform = v;
         }},
        {"--script", "", "FILE",
         [](Options& o, const std::string& v) {
             o.script = v;
             // A script never opens a window, whether or not --headless is given too.
             o.headless = true;
         }},
        {"--window-scale", "", "S",
         [](Options& o, const std::string& v) { o.windowScale = windowScale(v); }},
        {"--list-assets", "", "", [](Options& o, const std::string&) { o.listAssets = true; }},
        {"--show-zones", "", "", [](Options& o, const std::string&) { o.showZones = true; }},
        {"--record", "", "FILE",
         [](Options& o, const std::string& v) {
             if (v.empty())
                 throw UsageError("--record needs a file");
             o.record = v;
         }},
        {"--version", "", "", [](Options& o, const std::string&) { o.version = true; }},
        {"--solve", "", "ROOM", [](Options& o, const std::string& v) { o.solve = v; }},
        {"--solve-out", "", "DIR", [](Options& o, const std::string& v) { o.solveOut = v; }},
    };
    return table;
}

// "-" alone (standard input) is a value; anything else that begins with a dash is an option.
bool looksLikeOption(const std::string& s) {
    return s.size() > 1 && s[0] == '-';
}

} // namespace

std::string usage() {
    return "usage: fiftyrooms [--headless] [--data-dir DIR] [--platform android|ios|desktop]\n"
           "                  [--script FILE|-] [--window-scale S] [--list-assets]\n"
           "                  [--show-zones] [--record FILE] [--version]\n"
           "                  [--solve ROOM|all [--solve-out DIR]] [--help]\n"
           "\n"
           "  --headless        no window and no sound (implied by --script)\n"
           "  --data-dir DIR    the folder of settings.json\n"
           "  --platform NAME   the platform the game sees: android, ios or desktop\n"
           "  --script FILE     run a play script headless (- reads standard input); exit 0\n"
           "                    when every expectation held, 1 when one did not, 2 for a\n"
           "                    malformed script or a bad option\n"
           "  --window-scale S  pixels per content point, 0.25 to 8\n"
           "  --list-assets     print every picture and sound the game can load\n"
           "  --show-zones      draw the developer overlay: each zone of the views shown,\n"
           "                    what it does, and the views' names (F2 in the window)\n"
           "  --record FILE     write what the player does as a play script that replays\n"
           "                    headless (attach it to a bug report)\n"
           "  --version         print the version and exit\n"
           "  --solve ROOM      play a room (or all) through every state a player can reach;\n"
           "                    print a table; exit 0 when each can be won from every state,\n"
           "                    1 when one cannot, 2 for a bad room\n"
           "  --solve-out DIR   with --solve: write the shortest paths' files under DIR\n"
           "  --help, -h        print this and exit\n";
}

// parseOptions admits just three names, so the last return serves "desktop", which is also main's
// default.
std::string platformName(const std::string& option) {
    if (option == "android")
        return "Android";
    if (option == "ios")
        return "iPhone OS";
    return "Desktop";
}

// Options are applied from left to right, so a repeated one keeps its last value. Parsing goes on
// after --help, and a later bad option is still an error.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* option = nullptr;
        // The alias is compared only when there is one; otherwise an empty argument would match an
        // entry without an alias.
        for (auto& s : optionTable())
            if (a == s.name || (!s.alias.empty() && a == s.alias))
                option = &s;
        if (!option)
            throw UsageError("unknown option " + a);
        std::string value;
        if (!option->value.empty()) {
            // The bounds test comes first, so args[i + 1] is read only when it exists.
            if (i + 1 >= args.size() || looksLikeOption(args[i + 1]))
                throw UsageError(a + " needs a value (" + option->value + ")" +
                                 (i + 1 < args.size() ? ", not the option " + args[i + 1] : ""));
            // Steps over the value so that the loop doesn't take it for an option: for "--script
            // a.txt", i goes from 0 to 1 here and to 2 in the loop.
            value = args[++i];
        }
        option->apply(o, value);
    }
    // Checked after the loop, so --solve-out may come before --solve.
    if (o.solveOut && !o.solve)
        throw UsageError("--solve-out needs --solve");
    return o;
}

} // namespace app
