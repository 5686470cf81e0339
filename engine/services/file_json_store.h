#pragma once
// JsonStore on a folder of the file system. Saves replace the file atomically: a temporary
// file in the same folder is written, flushed to disk, renamed over the old one, and the
// folder is flushed, so an interrupted save leaves either the old or the new table. Each save
// holds the folder's lock file, re-reads the file and keeps the previous good table beside it
// (NAME.bak). Reads take only regular files of at most kMaxBytes and never block.

#include "engine/services/json_store.h"
#include "engine/services/services.h"

#include <sys/stat.h>

#include <functional>
#include <map>

namespace eng {

class FileJsonStore : public JsonStore {
  public:
    explicit FileJsonStore(std::string folder);
    bool save(const std::string& name, const nlohmann::json& table) override;
    std::optional<nlohmann::json> load(const std::string& name) override;
    std::string pathOf(const std::string& name) const override;
    StoredTable read(const std::string& name) override;
    StoredTable readBackup(const std::string& name) override;
    std::optional<std::string> setAside(const std::string& name) override;
    bool update(const std::string& name,
                const std::function<nlohmann::json(const StoredTable& now)>& merge,
                std::string& why) override;

    // Deeper tables load as damaged, like any other file without a table.
    static constexpr int kMaxDepth = 512;
    // A larger file is not read: no table of settings comes near it.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    // Damaged files set aside that are kept, the newest ones.
    static constexpr int kKeptDamaged = 3;
    static std::string backupName(const std::string& name) { return name + ".bak"; }
    // The prefix of a damaged file's name once set aside; a time stamp follows.
    static std::string damagedPrefix(const std::string& name) { return name + ".damaged-"; }

    // fsync, replaceable so that tests can watch the calls.
    std::function<int(int fd)> fsyncFn;

  private:
    StoredTable readFile(const std::string& path) const;
    // The stored table, from what this store last wrote when the file is still that one.
    StoredTable readUnlessAsWritten(const std::string& name);
    bool writeReplacing(const std::string& path, const std::string& data, int& err,
                        struct stat* written = nullptr);
    void keepBackup(const std::string& name, const StoredTable& current);

    std::string folder_;
    // What this store last wrote under each name, and the file it wrote: a file still the
    // same (its inode, size and time) holds that table and is not read again. Another
    // process's save replaces the file, and is read.
    struct Written {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        nlohmann::json table;
    };
    std::map<std::string, Written> written_;
    // The temporaries that killed saves left are removed at this store's first save; later
    // ones are the next start's.
    bool temporariesRemoved_ = false;
};

} // namespace eng
