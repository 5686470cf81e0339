#include "engine/services/file_json_store.h"

#include <fcntl.h>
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
    return true;
}

std::optional<nlohmann::json> FileJsonStore::load(const std::string& name) {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

} // namespace eng
