// How a save goes about it: the new file is flushed before it replaces the old one, the folder
// after; the temporary files of saves cut short by a kill do not pile up.

#include "engine/services/file_json_store.h"
#include "tests/unit/engine/engine_fixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

struct Flush {
    bool directory = false;
    std::string path;       // what the descriptor names
    std::string onDiskThen; // settings.json at that moment
};

std::string slurp(const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(JsonStoreFlushes, TheNewFileBeforeTheRenameThenTheFolder) {
    const std::string dir = testing_support::tempDir();
    const std::string file = dir + "/settings.json";
    eng::FileJsonStore store(dir);
    ASSERT_TRUE(store.save("settings.json", {{"lastLevelOpened", 60}}));
    const std::string before = slurp(file);

    std::vector<Flush> flushes;
    store.fsyncFn = [&](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        char buf[4096] = {};
        ssize_t n =
            ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf - 1);
        flushes.push_back(
            {S_ISDIR(st.st_mode), n > 0 ? std::string(buf, size_t(n)) : "", slurp(file)});
        return ::fsync(fd);
    };
    ASSERT_TRUE(store.save("settings.json", {{"lastLevelOpened", 61}}));

    ASSERT_EQ(flushes.size(), 2u);
    EXPECT_FALSE(flushes[0].directory);
    EXPECT_NE(flushes[0].path, file) << "the new table is written beside the old file";
    EXPECT_EQ(flushes[0].path.substr(0, dir.size()), dir) << "in the same folder";
    EXPECT_EQ(flushes[0].onDiskThen, before) << "flushed before it replaces the old file";
    EXPECT_TRUE(flushes[1].directory);
    EXPECT_EQ(nlohmann::json::parse(flushes[1].onDiskThen),
              nlohmann::json({{"lastLevelOpened", 61}}))
        << "the folder is flushed after the rename";
    std::filesystem::remove_all(dir);
}

TEST(JsonStoreSaves, RemoveTheTemporaryFilesOfKilledSavesOnly) {
    const std::string dir = testing_support::tempDir();
    pid_t gone = ::fork(); // a process number that no longer runs
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string abandoned = dir + "/settings.json.tmp" + std::to_string(gone);
    const std::string running = dir + "/settings.json.tmp" + std::to_string(::getppid());
    const std::string other = dir + "/notes.json.tmp" + std::to_string(gone);
    for (auto& p : {abandoned, running, other})
        std::ofstream(p) << "{\"lastLev";
    eng::FileJsonStore store(dir);
    ASSERT_TRUE(store.save("settings.json", {{"lastLevelOpened", 61}}));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(running)) << "another running process may be saving";
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's business";
    std::filesystem::remove_all(dir);
}

// A damaged settings.json nested far deeper than any table: a first run, not a crash at every
// start (copying or writing the value would recurse once per level).
TEST(JsonStoreLoads, ATableNestedTooDeepAsNothing) {
    const std::string dir = testing_support::tempDir();
    eng::FileJsonStore store(dir);
    auto nested = [](int levels) {
        return "{\"kept\":" + std::string(std::size_t(levels), '[') +
               std::string(std::size_t(levels), ']') + "}";
    };
    std::ofstream(dir + "/settings.json") << nested(8);
    EXPECT_TRUE(store.load("settings.json"));
    std::ofstream(dir + "/settings.json") << nested(eng::FileJsonStore::kMaxDepth - 1);
    EXPECT_TRUE(store.load("settings.json")) << "deep, but within the limit";
    std::ofstream(dir + "/settings.json") << nested(eng::FileJsonStore::kMaxDepth + 1);
    EXPECT_FALSE(store.load("settings.json"));
    std::ofstream(dir + "/settings.json") << nested(300000);
    EXPECT_FALSE(store.load("settings.json"));
    std::filesystem::remove_all(dir);
}
