/*
 * Starts a recording: writes a head of "#" lines that say how to replay it, then sets up the
 * recorder on the same stream. The head is complete before the recorder exists.
 */
#include "app/record_file.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>

namespace app {

namespace {

// The settings the game starts with, as one line (the replay needs the same ones).
std::string startingSettings(const std::string& dataDir) {
    const std::filesystem::path file = std::filesystem::path(dataDir) / "settings.json";
    std::ifstream in(file);
    if (!in)
        return "none (a first run)";
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    auto table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded())
        return "unreadable (a first run)";
    // dump without an indent gives a single line, which keeps the settings inside one "#" line.
    return table.dump();
}

std::string nowUtc() {
    std::time_t t = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", std::gmtime(&t));
    return buf;
}

} // namespace

bool RecordFile::open(const std::string& path, const std::string& dataDir,
                      const std::string& platform) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_)
        return false;
    const std::string platformOption = platform == "desktop" ? "" : " --platform " + platform;
    out_ << "# What a player did in Fifty Rooms " << FR_VERSION << ", recorded " << nowUtc()
         << ".\n"
         << "# Replay: fiftyrooms --script THIS_FILE --data-dir DIR" << platformOption << "\n"
         << "# with DIR holding, as settings.json, the settings the game started with:\n"
         << "# " << startingSettings(dataDir) << "\n";
    // Flushing makes a failed write show in the stream's state, which the return value reports.
    out_.flush();
    recorder_ = std::make_unique<runner::ScriptRecorder>(out_);
    return static_cast<bool>(out_);
}

} // namespace app
