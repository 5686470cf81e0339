#include "engine/services/file_json_store.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

FileJsonStore::FileJsonStore(std::string folder) : folder_(std::move(folder)) {
    fsyncFn = [](int fd) { return ::fsync(fd); };
}

std::string FileJsonStore::pathOf(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
}

static bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Removes the temporary files of saves that were cut short (a process killed before its
// rename), recognised by their name and a process number that no longer runs.
static void removeAbandonedTemporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = name + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& entry = *it;
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string pid = file.substr(prefix.size());
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9)
            continue;
        const long n = std::stol(pid);
        std::error_code ignored;
        if (n != ::getpid() && ::kill(static_cast<pid_t>(n), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), ignored);
    }
}

bool FileJsonStore::save(const std::string& name, const nlohmann::json& table) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string finalPath = pathOf(name);
    const std::string tmpPath = finalPath + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, table.dump()) && fsyncFn(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmpPath.c_str(), finalPath.c_str()) != 0) {
        std::remove(tmpPath.c_str());
        return false;
    }
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsyncFn(dfd);
        ::close(dfd);
    }
    removeAbandonedTemporaries(folder_, name);
    return true;
}

std::optional<nlohmann::json> FileJsonStore::load(const std::string& name) {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    // A table nested deeper than any settings are is not read: copying or writing such a
    // value recurses once per level and would overflow the stack.
    bool tooDeep = false;
    auto depthGuard = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(ss.str(), depthGuard, false);
    if (tooDeep || j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

} // namespace eng
