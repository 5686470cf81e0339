#pragma once
// JsonStore on a folder of the file system. Saves replace the file atomically: a temporary
// file in the same folder is written, flushed to disk, renamed over the old one, and the
// folder is flushed, so an interrupted save leaves either the old or the new table.

#include "engine/services/services.h"

#include <functional>

namespace eng {

class FileJsonStore : public JsonStore {
  public:
    explicit FileJsonStore(std::string folder);
    bool save(const std::string& name, const nlohmann::json& table) override;
    std::optional<nlohmann::json> load(const std::string& name) override;
    std::string pathOf(const std::string& name) const override;

    // Deeper tables load as nothing (a damaged file), like any other unreadable one.
    static constexpr int kMaxDepth = 512;

    // fsync, replaceable so that tests can watch the calls.
    std::function<int(int fd)> fsyncFn;

  private:
    std::string folder_;
};

} // namespace eng
