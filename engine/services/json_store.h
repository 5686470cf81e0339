#pragma once
// The platform's store of JSON tables in the app's data folder (settings.json).

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace eng {

// What reading a stored table found.
struct StoredTable {
    enum class Kind {
        Table,      // a table: `table`
        Missing,    // no file
        Damaged,    // a file holding no table (or far too large for one): `reason`
        Unreadable, // something there that cannot be read (access, I/O, not a file): `reason`
    };
    Kind kind = Kind::Missing;
    nlohmann::json table;
    std::string reason;
};

// A JSON table store in the app's data folder.
class JsonStore {
  public:
    virtual ~JsonStore() = default;
    // Saves the table whole; returns false on failure (callers may ignore it).
    virtual bool save(const std::string& name, const nlohmann::json& table) = 0;
    // The table in the file, or nothing when there is no file or no table in it.
    virtual std::optional<nlohmann::json> load(const std::string& name) = 0;
    virtual std::string pathOf(const std::string& name) const = 0;

    // The file and what it holds, read without blocking and within bounds.
    virtual StoredTable read(const std::string& name) {
        if (auto t = load(name))
            return {StoredTable::Kind::Table, std::move(*t), ""};
        return {};
    }
    // The copy of the previous good table that saves keep beside the file.
    virtual StoredTable readBackup(const std::string&) { return {}; }
    // Moves a damaged file aside, under a name that says so: that name, or nothing when the
    // file cannot be moved.
    virtual std::optional<std::string> setAside(const std::string& name) { return name; }
    // A save that first reads what is stored now (another process may have saved since) and
    // writes what `merge` makes of it, with no other save of the folder in between. On
    // failure, `why` says why in the player's words.
    virtual bool update(const std::string& name,
                        const std::function<nlohmann::json(const StoredTable& now)>& merge,
                        std::string& why) {
        if (save(name, merge(read(name))))
            return true;
        why = "it could not be written";
        return false;
    }
};

} // namespace eng
