#pragma once
// The interfaces the game is written against, one per platform service. Each back end
// (headless, SDL) implements them.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace eng {

// Sound: loading, channels numbered from 1, volume 0..1.
class AudioService {
  public:
    virtual ~AudioService() = default;
    // Returns a handle (> 0), or 0 when the file cannot be loaded.
    virtual int load(const std::string& assetPath) = 0;
    virtual void reserveChannels(int count) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // loops: 0 plays once, -1 loops without end.
    virtual void play(int channel, int sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
};

// What the phone gives besides drawing and sound. The open calls return false when the
// platform cannot open the thing asked for (no program takes the link); the engine then
// offers the player to copy it.
class PlatformService {
  public:
    virtual ~PlatformService() = default;
    virtual void hideStatusBar() {}
    virtual bool openMail(const std::string& subject, const std::string& body) = 0;
    virtual bool openSms(const std::string& body) = 0;
    // The store's rating pop-up for an app, by App Store id and Android package name.
    virtual bool openRating(const std::string& iosAppId, const std::string& androidPackage) = 0;
    // The store page pop-up of an app.
    virtual bool openStorePage(const std::string& iosAppId, const std::string& androidPackage) = 0;
    // Open a web address outside the game (the system browser).
    virtual bool openBrowser(const std::string& url) = 0;
    // Puts text on the system's clipboard; false when it could not.
    virtual bool copyToClipboard(const std::string& text) = 0;
    // The system's own back action: leave the app.
    virtual void requestQuit() = 0;
};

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
