/*
 * Holds the settings table in the session and reads typed values out of it. Each reader looks its
 * key up with field and passes the value to a sanitize function, or returns a default when the key
 * is absent. Reading never changes the table, so odd values stay in it as they were loaded.
 */
#include "game/gamesettings.h"

#include "engine/engine.h"
#include "game/scene_names.h"
#include "game/session.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
struct SettingsTable {
    nlohmann::json table = nlohmann::json::object();
};
} // namespace

nlohmann::json& gamesettings() {
    return session().part<SettingsTable>().table;
}

nlohmann::json firstRunSettings() {
    return {{"soundOn", true},
            {"lastLevelOpened", 51},
            {"latesthighlight", "#DadoDavazu : Find the way out"},
            {"ratedUsOnAppStore", "No"},
            {"ratedUsCount", 0}};
}

// The pointer leads into the live table, so use it before the table changes.
static const nlohmann::json* field(const char* key) {
    auto& t = gamesettings();
    auto it = t.find(key);
    return it == t.end() ? nullptr : &*it;
}

// A whole number held by a JSON number or by a string of digits.
static std::optional<long long> wholeNumber(const nlohmann::json& v, bool allowString) {
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 51.0 gives 51, while 51.5 gives nothing. Below 1e15 a double holds whole numbers exactly
        // and the cast cannot overflow.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
            return static_cast<long long>(d);
        return std::nullopt;
    }
    if (allowString && v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
        // Refuses an empty string, a lone sign and more than 15 digits, so stoll below can neither
        // fail nor overflow.
        if (i >= s.size() || s.size() - i > 15)
            return std::nullopt;
        for (std::size_t k = i; k < s.size(); ++k)
            if (s[k] < '0' || s[k] > '9')
                return std::nullopt;
        return std::stoll(s);
    }
    return std::nullopt;
}

int sanitizeLastLevelOpened(const nlohmann::json& v) {
    auto n = wholeNumber(v, true);
    if (!n)
        return kFirstRoom;
    // Clamped before the cast, while still a long long: "120" gives 100 and 3 gives 51.
    return static_cast<int>(std::clamp<long long>(*n, kFirstRoom, kLastRoom));
}

bool sanitizeSoundOn(const nlohmann::json& v) {
    return v.is_boolean() ? v.get<bool>() : true;
}

int sanitizeRatedUsCount(const nlohmann::json& v) {
    auto n = wholeNumber(v, false);
    // Strings do not count here. The upper limit leaves room to add to the result without
    // overflowing an int; anything above it reads as 0.
    if (!n || *n < 0 || *n > std::numeric_limits<int>::max() / 2)
        return 0;
    return static_cast<int>(*n);
}

std::string sanitizeRatedUsOnAppStore(const nlohmann::json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // The match is exact, so "yes" in lower case reads as "No".
        if (s == "No" || s == "Yes" || s == "Never")
            return s;
    }
    return "No";
}

bool soundOn() {
    auto* v = field("soundOn");
    return v ? sanitizeSoundOn(*v) : true;
}

int lastLevelOpened() {
    auto* v = field("lastLevelOpened");
    return v ? sanitizeLastLevelOpened(*v) : kFirstRoom;
}

int ratedUsCount() {
    auto* v = field("ratedUsCount");
    return v ? sanitizeRatedUsCount(*v) : 0;
}

std::string ratedUsOnAppStore() {
    auto* v = field("ratedUsOnAppStore");
    return v ? sanitizeRatedUsOnAppStore(*v) : "No";
}

} // namespace game
