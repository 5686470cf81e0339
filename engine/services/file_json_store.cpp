/*
 * Stores JSON tables as files in one folder so that a save cut short leaves the old table or the
 * new one, not a mixture. A save goes through update(): it takes the table's lock, reads the
 * present table, lets the caller's merge build the next, keeps the old one as a backup, and
 * renames a finished temporary over the file. Reading takes no lock, since the rename swaps the
 * file in one step. written_ remembers what this store last wrote, to spare reading an unchanged
 * file again.
 */
#include "engine/services/file_json_store.h"

#include "engine/services/bounded_json.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace eng {

namespace {

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    // write() may take fewer bytes than asked: with 10 left and 4 taken, p moves on by 4 and 6
    // remain for the next round.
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

// Why a file in the folder could not be written, in the player's words.
std::string writeProblem(int err) {
    switch (err) {
    case EROFS:
    case EACCES:
    case EPERM:
        return "the game's data folder is read-only";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case ENOTDIR:
    case EEXIST:
        return "the game's data folder is a file, not a folder";
    case ENAMETOOLONG:
        return "the path of the game's data folder is too long";
    case EISDIR:
        return "the settings file is a folder";
    default:
        return std::string("the settings file could not be written (") + std::strerror(err) + ")";
    }
}

// Removes the temporary files of saves that were cut short (a process killed before its
// rename), recognised by their name and a process number that no longer runs.
void removeAbandonedTemporaries(const std::string& folder, const std::string& name) {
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
        // At most nine digits, 999999999, fit both a long and a 32-bit pid_t, so the number cannot
        // overflow.
        const long n = std::stol(pid);
        std::error_code ignored;
        // Signal 0 sends nothing and just tests whether the process exists. ESRCH means it is
        // gone; EPERM means it runs under another user, and its file stays.
        if (n != ::getpid() && ::kill(static_cast<pid_t>(n), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), ignored);
    }
}

// The folder's advisory lock, held while one save reads and replaces the file. Waiting
// blocks: a save holds it for a few milliseconds, and waiting in the kernel's queue cannot be
// starved by another process that saves again and again.
class FolderLock {
  public:
    explicit FolderLock(const std::string& path) {
        // O_NOFOLLOW makes a symbolic link in the lock's place an error. The file stays after the
        // save: removing it could let two processes lock different files of one name.
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0) {
            err_ = errno;
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_); // lets go of the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // The error of creating the lock file (0 when there is one): the folder cannot be written.
    int error() const { return err_; }

  private:
    int fd_ = -1;
    int err_ = 0;
};

// UTC to the nanosecond: names made from it sort by the time they were made.
std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long nanos = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() %
        1000000000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[48];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    // The zeros in front make text order time order: 5 ms is .005000000, which sorts before 40 ms,
    // .040000000.
    std::snprintf(buf + n, sizeof buf - n, ".%09ld", nanos);
    return buf;
}

} // namespace

FileJsonStore::FileJsonStore(std::string folder) : folder_(std::move(folder)) {
    fsyncFn = [](int fd) { return ::fsync(fd); };
}

std::string FileJsonStore::pathOf(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
}

StoredTable FileJsonStore::readFile(const std::string& path) const {
    using Kind = StoredTable::Kind;
    // Non-blocking: a FIFO put in the file's place must not hold up start-up.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // With no file there, or a path that cannot hold one, nothing can be lost by a save. Other
        // errors become Unreadable, which update() refuses to write over.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            return {Kind::Missing, nullptr, ""};
        return {Kind::Unreadable, nullptr, std::strerror(errno)};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return {Kind::Unreadable, nullptr, folder ? "it is a folder" : "it is not a regular file"};
    }
    const std::string tooLarge = "it is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxBytes) {
        ::close(fd);
        return {Kind::Damaged, nullptr, tooLarge};
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return {Kind::Unreadable, nullptr, std::strerror(err)};
        }
        if (n == 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxBytes) { // grown while being read
            ::close(fd);
            return {Kind::Damaged, nullptr, tooLarge};
        }
    }
    ::close(fd);
    bool tooDeep = false;
    const nlohmann::json j = parseBoundedJson(text, kMaxDepth, tooDeep);
    // A text nested too deeply comes back discarded too, so this has to be asked before
    // is_discarded().
    if (tooDeep)
        return {Kind::Damaged, nullptr, "it is nested too deeply"};
    if (j.is_discarded())
        return {Kind::Damaged, nullptr, "it is not valid JSON"};
    if (!j.is_object())
        return {Kind::Damaged, nullptr, "it holds no table"};
    return {Kind::Table, j, ""};
}

StoredTable FileJsonStore::read(const std::string& name) {
    return readFile(pathOf(name));
}

StoredTable FileJsonStore::readBackup(const std::string& name) {
    return readFile(pathOf(backupName(name)));
}

std::optional<nlohmann::json> FileJsonStore::load(const std::string& name) {
    StoredTable t = read(name);
    if (t.kind != StoredTable::Kind::Table)
        return std::nullopt;
    return std::move(t.table);
}

std::optional<std::string> FileJsonStore::setAside(const std::string& name) {
    const std::string prefix = damagedPrefix(name), stamp = timeStamp();
    std::string target = prefix + stamp;
    // rename() would replace a file already of that name, so a taken stamp gets -2, then -3.
    for (int n = 2; ::access(pathOf(target).c_str(), F_OK) == 0; ++n)
        target = prefix + stamp + "-" + std::to_string(n);
    if (std::rename(pathOf(name).c_str(), pathOf(target).c_str()) != 0)
        return std::nullopt;
    // The newest few are kept, this one always; their names sort by time.
    std::vector<std::filesystem::path> kept;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.rfind(prefix, 0) == 0 && file != target)
            kept.push_back(it->path());
    }
    std::sort(kept.begin(), kept.end());
    // The new file is not in kept but counts towards the limit. With a limit of 3 and 4 older
    // files, i = 0 and 1 pass (1 + 3 < 5) and 2 does not, so the two oldest go. Adding to i
    // instead of subtracting from the size keeps the unsigned numbers from wrapping.
    for (std::size_t i = 0; i + kKeptDamaged < kept.size() + 1; ++i)
        std::filesystem::remove(kept[i], ec);
    return target;
}

bool FileJsonStore::writeReplacing(const std::string& path, const std::string& data, int& err,
                                   struct stat* written) {
    // The process number keeps two programs from writing one temporary, and tells
    // removeAbandonedTemporaries whose it was. It lies beside the target because rename() works
    // within one file system.
    const std::string tmpPath = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = errno;
        return false;
    }
    // The data must reach the disk before the rename: otherwise a power cut could leave the final
    // name on an empty or partial file.
    bool ok = writeAll(fd, data) && fsyncFn(fd) == 0;
    if (!ok)
        err = errno;
    // A rename keeps the inode, so what is read here describes the final file. A failure leaves
    // zeros, and update() takes inode 0 as nothing to remember.
    if (ok && written && ::fstat(fd, written) != 0)
        *written = {};
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && std::rename(tmpPath.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        std::remove(tmpPath.c_str());
        return false;
    }
    // The rename is a change to the folder, which needs its own sync to outlast a power cut. The
    // new file is already in place, so a failure here is not reported.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsyncFn(dfd);
        ::close(dfd);
    }
    return true;
}

// The good table about to be replaced becomes the backup: a second name for the same file,
// or a copy where the file system has no such names.
void FileJsonStore::keepBackup(const std::string& name, const StoredTable& current) {
    // A missing or damaged table leaves the earlier backup as it is.
    if (current.kind != StoredTable::Kind::Table)
        return;
    // link() fails when the name exists, hence the unlink. The backup can share the file because
    // writeReplacing puts a new inode in the table's place and does not write into the old one.
    const std::string backup = pathOf(backupName(name));
    ::unlink(backup.c_str());
    if (::link(pathOf(name).c_str(), backup.c_str()) == 0)
        return;
    int ignored = 0;
    writeReplacing(backup, current.table.dump(), ignored);
}

bool FileJsonStore::update(const std::string& name,
                           const std::function<nlohmann::json(const StoredTable& now)>& merge,
                           std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Held until the return, so that no other update comes between reading and replacing. It is a
    // file apart from the table, because a lock on the table would stay with the inode that the
    // rename replaces.
    FolderLock lock(pathOf(name + ".lock"));
    if (lock.error()) {
        why = writeProblem(lock.error());
        return false;
    }
    StoredTable now = readUnlessAsWritten(name);
    if (now.kind == StoredTable::Kind::Unreadable) {
        why = "the settings file cannot be read (" + now.reason + ")"; // never written over
        return false;
    }
    // The damaged file is moved away, not overwritten; merge is then called with kind Damaged and
    // a null table.
    if (now.kind == StoredTable::Kind::Damaged && !setAside(name)) {
        why = writeProblem(errno);
        return false;
    }
    const nlohmann::json table = merge(now);
    keepBackup(name, now);
    int err = 0;
    struct stat st {};
    if (!writeReplacing(pathOf(name), table.dump(), err, &st)) {
        written_.erase(name);
        why = writeProblem(err);
        return false;
    }
    if (st.st_ino != 0)
        written_[name] = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, table};
    else
        written_.erase(name);
    if (!temporariesRemoved_) {
        removeAbandonedTemporaries(folder_, name);
        removeAbandonedTemporaries(folder_, backupName(name));
        temporariesRemoved_ = true;
    }
    return true;
}

// Device, inode, size and modification time must all match for the remembered table to be used; a
// difference in one, such as the new inode after another program's save, leads to a real read.
StoredTable FileJsonStore::readUnlessAsWritten(const std::string& name) {
    auto it = written_.find(name);
    struct stat st {};
    if (it != written_.end() && ::stat(pathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const Written& w = it->second;
        if (st.st_dev == w.device && st.st_ino == w.inode && st.st_size == w.size &&
            st.st_mtim.tv_sec == w.modified.tv_sec && st.st_mtim.tv_nsec == w.modified.tv_nsec)
            return {StoredTable::Kind::Table, w.table, ""};
    }
    return read(name);
}

bool FileJsonStore::save(const std::string& name, const nlohmann::json& table) {
    std::string why;
    // This merge passes over the present table, so keys missing from the new one are dropped; the
    // lock, the backup and the setting aside of a damaged file still apply.
    return update(
        name, [&table](const StoredTable&) { return table; }, why);
}

} // namespace eng
