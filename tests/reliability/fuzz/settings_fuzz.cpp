// Fuzz target: settings.json holding any bytes at start-up. The game must not crash; a table
// it accepts is taken whole, saves and loads back unchanged; anything else is a first run; the
// readers always answer within their ranges.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/file_json_store.h"
#include "shell/gamesettings.h"
#include "shell/scene_names.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "settings_fuzz: %s\n", what);
        std::abort();
    }
}

eng::Engine& fuzzEngine(std::string& folder) {
    static std::string dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("fr-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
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
        std::atexit([] { std::filesystem::remove_all(dir); });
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
    return j.is_structured() ? deepest + 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string folder;
    eng::Engine& engine = fuzzEngine(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder + "/" + game::kSettingsFile, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const auto loaded = engine.store().load(game::kSettingsFile);
    game::loadOrCreateSettings();

    auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    const bool isTable = !parsed.is_discarded() && parsed.is_object();
    const nlohmann::json& table = game::gamesettings();
    if (loaded) {
        require(isTable && *loaded == parsed, "the store read something else than the file");
        require(table == parsed, "an accepted table was not taken whole");
    } else {
        require(!isTable || depthOf(parsed) >= eng::FileJsonStore::kMaxDepth,
                "a readable table was refused");
        require(table == game::firstRunSettings(), "an unreadable file did not give a first run");
    }

    const int last = game::lastLevelOpened();
    require(last >= game::kFirstRoom && last <= game::kLastRoom, "lastLevelOpened out of range");
    require(game::ratedUsCount() >= 0, "ratedUsCount below 0");
    const std::string rated = game::ratedUsOnAppStore();
    require(rated == "No" || rated == "Yes" || rated == "Never", "ratedUsOnAppStore unknown");
    (void)game::soundOn();

    game::saveSettings();
    auto back = engine.store().load(game::kSettingsFile);
    require(back.has_value(), "a saved table did not load back");
    require(*back == table, "a saved table loaded back changed");
    return 0;
}
