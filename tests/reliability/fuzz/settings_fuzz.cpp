// Fuzz target: settings.json holding any bytes at start-up, with or without a good backup
// beside it (the first byte chooses). The game must not crash; a table it accepts is taken
// whole, saves and loads back unchanged; anything else is set aside with its bytes intact and
// the backup taken if there is one, else it is a first run; no more than a few damaged files
// are kept; the readers always answer within their ranges; a save keeps the file it replaces
// as the backup.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"
#include "game/scene_names.h"
#include "game/settings_storage.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Aborting makes the fuzzer record the input as a crash; unlike assert, it also works in builds
// with NDEBUG.
void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "settings_fuzz: %s\n", what);
        std::abort();
    }
}

// The folder and engine are made on the first call and shared by all later inputs of the process.
// The process id in the name keeps parallel fuzzers out of each other's files.
eng::Engine& fuzzEngine(std::string& folder) {
    static std::string dir = [] {
        auto p = fs::temp_directory_path() / ("fr-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p.string();
    }();
    static eng::Engine* engine = [] {
        eng::EngineServices s;
        s.audio = std::make_unique<eng::HeadlessAudio>();
        s.platform = std::make_unique<eng::HeadlessPlatform>();
        auto store = std::make_unique<eng::FileJsonStore>(dir);
        store->fsyncFn = [](int) { return 0; }; // the disk is not what is tested here
        s.store = std::move(store);
        auto* e = new eng::Engine(std::move(s));
        eng::setEngine(e);
        // Registered after `dir` was built, so it runs before `dir` is destroyed. An abort skips
        // it, and the folder then stays on disk.
        std::atexit([] { fs::remove_all(dir); });
        return e;
    }();
    folder = dir;
    return *engine;
}

// Levels of arrays and objects (a scalar has 0).
int depthOf(const nlohmann::json& j) {
    int deepest = 0;
    if (j.is_structured())
        for (auto& v : j)
            deepest = std::max(deepest, depthOf(v));
    // For {"a": [1]} the 1 gives 0, the array 1 and the object 2; an empty array or object already
    // counts 1.
    return j.is_structured() ? deepest + 1 : 0;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The directory is listed in no fixed order, so callers may test for membership but not take the
// last entry as the newest.
std::vector<fs::path> damagedFiles(const std::string& folder) {
    std::vector<fs::path> out;
    const std::string prefix = eng::FileJsonStore::damagedPrefix(game::kSettingsFile);
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            out.push_back(e.path());
    return out;
}

const nlohmann::json kBackup = {{"lastLevelOpened", 77}, {"soundOn", false}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string folder;
    eng::Engine& engine = fuzzEngine(folder);
    // The lowest bit of the first byte decides: "1{}" (0x31) tests {} with a backup, "0{}" (0x30)
    // without. Empty input means an empty file and no backup.
    const bool withBackup = size > 0 && (data[0] & 1);
    const std::string bytes(reinterpret_cast<const char*>(data) + (size > 0),
                            size > 0 ? size - 1 : 0);
    const fs::path file = fs::path(folder) / game::kSettingsFile;
    const fs::path backup = fs::path(folder) / eng::FileJsonStore::backupName(game::kSettingsFile);
    // The save that ends the previous input leaves a backup behind, which would otherwise leak
    // into this one.
    fs::remove(backup);
    if (withBackup)
        std::ofstream(backup, std::ios::binary) << kBackup.dump();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the store reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const auto damagedBefore = damagedFiles(folder);

    // Read before the game loads its settings, because that load may replace a damaged file.
    const eng::StoredTable found = engine.store().read(game::kSettingsFile);
    game::loadOrCreateSettings();

    auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    const bool isTable = !parsed.is_discarded() && parsed.is_object();
    // A reference to the live settings, so it shows whatever later calls do to them.
    const nlohmann::json& table = game::gamesettings();
    require(found.kind != eng::StoredTable::Kind::Unreadable, "a regular file read as unreadable");
    require(found.kind != eng::StoredTable::Kind::Missing, "a file read as missing");
    if (found.kind == eng::StoredTable::Kind::Table) {
        require(isTable && found.table == parsed, "the store read something else than the file");
        require(table == parsed, "an accepted table was not taken whole");
        require(slurp(file) == bytes, "an accepted file was rewritten at start-up");
    } else {
        // The one excuse for refusing a valid object is its depth: kMaxDepth levels or more may be
        // refused, one level fewer must be accepted.
        require(!isTable || depthOf(parsed) >= eng::FileJsonStore::kMaxDepth,
                "a readable table was refused");
        const auto damaged = damagedFiles(folder);
        require(!damaged.empty() &&
                    damaged.size() <= static_cast<std::size_t>(eng::FileJsonStore::kKeptDamaged),
                "the damaged files set aside are not the newest few");
        // Damaged files of earlier inputs are still in the folder, and one may hold the same
        // bytes. Only a file that was not there before this input proves that this one was set
        // aside.
        bool kept = false;
        for (auto& d : damaged)
            kept = kept || (std::find(damagedBefore.begin(), damagedBefore.end(), d) ==
                                damagedBefore.end() &&
                            slurp(d) == bytes);
        require(kept, "the damaged file was not set aside whole");
        if (withBackup) {
            require(table == kBackup, "the good backup was not taken");
            require(nlohmann::json::parse(slurp(file)) == kBackup, "the backup was not saved on");
        } else {
            require(table == game::firstRunSettings(), "a damaged file did not give a first run");
        }
    }
    require(game::progressProblem().empty(), "a writable folder reported progress not kept");

    // An accepted table may hold anything under these keys, such as a string for lastLevelOpened,
    // so the readers themselves must bring the answer into range.
    const int last = game::lastLevelOpened();
    require(last >= game::kFirstRoom && last <= game::kLastRoom, "lastLevelOpened out of range");
    require(game::ratedUsCount() >= 0, "ratedUsCount below 0");
    const std::string rated = game::ratedUsOnAppStore();
    require(rated == "No" || rated == "Yes" || rated == "Never", "ratedUsOnAppStore unknown");
    (void)game::soundOn();

    // A copy, since `table` follows the live settings: it shows whether saving changed them.
    const nlohmann::json before = table;
    game::saveSettings();
    auto back = engine.store().load(game::kSettingsFile);
    require(back.has_value(), "a saved table did not load back");
    require(*back == table && table == before, "a saved table loaded back changed");
    // By now the file must already hold the same table, whichever way start-up went, so the save
    // that replaces it has to leave an equal backup.
    auto kept = engine.store().readBackup(game::kSettingsFile);
    require(kept.kind == eng::StoredTable::Kind::Table && kept.table == before,
            "the replaced file was not kept as the backup");
    return 0;
}
