/*
 * Loads the settings into the in-memory table and writes them back merged with what the file holds
 * at that moment. Loading resets the session's Storage record and picks the starting table; a
 * later save compares the table with the record's base to tell this process's changes from
 * another's. When the file cannot be read or a save fails, the player is told once and play goes
 * on from memory.
 */
#include "game/settings_storage.h"
#include "engine/log.h"
#include "engine/services/json_store.h"

#include "engine/engine.h"
#include "game/gamesettings.h"
#include "game/session.h"

#include <cstdio>

namespace game {

namespace {

using Kind = eng::StoredTable::Kind;

struct Storage {
    nlohmann::json base = nlohmann::json::object(); // the file as last read or written
    bool saving = true;                             // false: the file is never written over
    bool saveAfterFrame = false;                    // a save waits for the frame
    std::string problem;                            // why progress is not kept
};

Storage& storage() {
    return session().part<Storage>();
}

// Once per run: the game's own alert, and a line on standard error.
void tellProgressNotKept(const std::string& why) {
    auto& s = storage();
    if (!s.problem.empty())
        return;
    s.problem = why;
    eng::logLine("progress is not saved: %s", why.c_str());
    eng::engine().showAlert(kProgressAlertTitle,
                            "Your progress cannot be saved: " + why +
                                ". You can play on, but what you do now will not be kept.",
                            {"OK"}, nullptr);
}

void take(const nlohmann::json& loaded) {
    auto& table = gamesettings();
    // Starting from an empty object drops keys that the loaded table lacks.
    table = nlohmann::json::object();
    for (auto& [key, value] : loaded.items())
        table[key] = value;
}

} // namespace

nlohmann::json mergeSettings(const nlohmann::json& base, const nlohmann::json& ours,
                             const nlohmann::json& theirs) {
    nlohmann::json merged = ours;
    for (auto& [key, value] : theirs.items()) {
        auto b = base.find(key);
        auto o = ours.find(key);
        // A key counts as changed here when it is new or differs from base. With base {a:1}, ours
        // {a:2} and theirs {a:3, b:4}, the result is {a:2, b:4}.
        const bool changedHere = o != ours.end() && (b == base.end() || *b != *o);
        if (!changedHere)
            merged[key] = value;
    }
    // Progress ignores the rule above: 60 in the file beats 58 here even if 58 is a local change.
    // On a tie the local value stays.
    auto o = ours.find("lastLevelOpened");
    auto t = theirs.find("lastLevelOpened");
    if (o != ours.end() && t != theirs.end())
        merged["lastLevelOpened"] =
            sanitizeLastLevelOpened(*t) > sanitizeLastLevelOpened(*o) ? *t : *o;
    return merged;
}

const std::string& progressProblem() {
    return storage().problem;
}

void loadOrCreateSettings() {
    auto& store = eng::engine().store();
    auto& s = storage();
    // Clears what an earlier load left behind, such as saving switched off or a problem already
    // told.
    s = Storage{};
    eng::StoredTable found = store.read(kSettingsFile);
    bool restored = false;
    if (found.kind == Kind::Damaged) {
        const std::string why = found.reason;
        const auto aside = store.setAside(kSettingsFile);
        if (!aside) {
            // A damaged file that could not be moved must not be written over, so it takes the
            // Unreadable path below.
            found = {Kind::Unreadable, nullptr, "it is damaged and cannot be moved aside"};
        } else {
            eng::logLine("%s was damaged (%s) and is kept as %s", kSettingsFile.c_str(),
                         why.c_str(), aside->c_str());
            found = store.readBackup(kSettingsFile);
            restored = found.kind == Kind::Table;
            if (restored)
                eng::logLine("progress taken from the backup");
            else
                found = {};
        }
    }
    switch (found.kind) {
    case Kind::Table:
        take(found.table);
        s.base = gamesettings();
        if (restored)
            saveSettings(); // the backup becomes the file again
        return;
    case Kind::Unreadable:
        gamesettings() = firstRunSettings();
        // With saving off, saveSettings returns early, so the first-run table does not replace the
        // unread file.
        s.saving = false;
        tellProgressNotKept("the settings file cannot be read (" + found.reason + ")");
        return;
    case Kind::Missing:
    case Kind::Damaged:
        // Not a change of the player's: a file another process writes meanwhile wins.
        gamesettings() = firstRunSettings();
        // With base equal to the table no key counts as changed, which is what lets another
        // process's values win in the merge.
        s.base = gamesettings();
        saveSettings();
        return;
    }
}

// Requests made before the callback runs share one save. A direct saveSettings in the meantime
// clears the flag, and the callback then does nothing.
void saveSettingsAfterFrame() {
    auto& s = storage();
    if (s.saveAfterFrame)
        return;
    s.saveAfterFrame = true;
    eng::engine().afterFrame([] {
        if (storage().saveAfterFrame)
            saveSettings();
    });
}

void saveSettings() {
    auto& s = storage();
    s.saveAfterFrame = false;
    if (!s.saving)
        return;
    auto& table = gamesettings();
    nlohmann::json merged;
    std::string why;
    const bool saved = eng::engine().store().update(
        kSettingsFile,
        [&](const eng::StoredTable& now) {
            // A file without a table is merged as an empty object, so our own table is written as
            // it stands.
            merged = mergeSettings(s.base, table,
                                   now.kind == Kind::Table ? now.table : nlohmann::json::object());
            return merged;
        },
        why);
    if (!saved) {
        tellProgressNotKept(why);
        return;
    }
    table = merged;
    // Base moves along with the table, so the next merge counts only changes made after this save.
    s.base = std::move(merged);
}

} // namespace game
