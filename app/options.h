#pragma once
// The command line of fiftyrooms.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> platform; // android, ios, desktop
    std::optional<std::string> script;   // a file, or "-" for standard input
    std::optional<double> windowScale;
    bool listAssets = false;
    bool help = false;      // usage on standard output, exit 0
    bool showZones = false; // the developer overlay over the pictures
    bool version = false;
    std::optional<std::string> record;   // the play script the player's input is written to
    std::optional<std::string> solve;    // a room number or "all"
    std::optional<std::string> solveOut; // where --solve writes its paths' files
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parseOptions(const std::vector<std::string>& args);
std::string usage();
// The platform name the game sees for a --platform value.
std::string platformName(const std::string& option);

} // namespace app
