// The JSON table store: atomic replacement, its flushes, and loading what is there.

#include "engine/services/file_json_store.h"
#include "tests/unit/engine/engine_fixture.h"

#include <cstdio>
#include <fstream>
#include <functional>

using testing_support::tempDir;

namespace {
// Checks the JSON store against real files in a temporary folder, one folder for each test or
// case. Tests replace fsyncFn to count flushes or to make one fail, and read files directly with
// this helper where the store's own view would prove too little. The last test changes the file
// between a save and an update, to see which table the update is given. The helper returns an
// empty string for a file that cannot be opened.
std::string slurp(const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(JsonStore, SavesLoadsAndFlushesFileThenFolder) {
    std::string dir = tempDir();
    eng::FileJsonStore store(dir);
    int flushes = 0;
    store.fsyncFn = [&](int fd) {
        ++flushes;
        return ::fsync(fd);
    };
    nlohmann::json t = {{"soundOn", true}, {"lastLevelOpened", 51}};
    ASSERT_TRUE(store.save("settings.json", t));
    // One for the file and one for the folder. Only the number is checked here, not the order.
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(store.load("settings.json"), t);
    EXPECT_FALSE(store.load("missing.json"));
    std::filesystem::remove_all(dir);
}

TEST(JsonStore, AnInterruptedSaveLeavesTheOldTableWhole) {
    std::string dir = tempDir();
    eng::FileJsonStore store(dir);
    nlohmann::json old = {{"lastLevelOpened", 60}};
    ASSERT_TRUE(store.save("settings.json", old));
    // Installed after the first save, which has to succeed to leave an old table behind.
    store.fsyncFn = [](int) {
        errno = EIO;
        return -1; // the disk fails before the rename
    };
    EXPECT_FALSE(store.save("settings.json", {{"lastLevelOpened", 61}}));
    // Read from the disk, not through the store, so that nothing the store remembers can stand in
    // for the file.
    EXPECT_EQ(nlohmann::json::parse(slurp(dir + "/settings.json")), old);
    int temporaries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        temporaries += e.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(temporaries, 0); // no temporary file left behind
    std::filesystem::remove_all(dir);
}

TEST(JsonStore, AFileWithoutATableLoadsAsNothing) {
    std::string dir = tempDir();
    eng::FileJsonStore store(dir);
    // In turn: no text, an object cut short, then three valid JSON values that are not objects.
    for (const char* content : {"", "{\"lastLevelOpened\": 5", "[1, 2]", "null", "\"text\""}) {
        // The unnamed stream closes at the end of this statement, so the content is in the file
        // before load reads it.
        std::ofstream(dir + "/settings.json") << content;
        EXPECT_FALSE(store.load("settings.json")) << content;
    }
    std::filesystem::remove_all(dir);
}

TEST(JsonStore, DamagedFilesSetAsideKeepTheNewestFew) {
    std::string dir = tempDir();
    eng::FileJsonStore store(dir);
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        std::ofstream(dir + "/settings.json") << "damaged " << i;
        auto name = store.setAside("settings.json");
        ASSERT_TRUE(name);
        // rfind with position 0 can match only at the start, so this tests that the name begins
        // with the prefix.
        EXPECT_EQ(name->rfind(eng::FileJsonStore::damagedPrefix("settings.json"), 0), 0u);
        names.push_back(*name);
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json"));
    for (int i = 0; i < 6; ++i) {
        // With a limit of 2, for example, files 4 and 5 would stay and 0 to 3 would be gone. The
        // test sees a deletion only while the limit is below six.
        const bool kept = i >= 6 - eng::FileJsonStore::kKeptDamaged;
        ASSERT_EQ(std::filesystem::exists(dir + "/" + names[i]), kept) << names[i];
        if (kept) {
            EXPECT_EQ(slurp(dir + "/" + names[i]), "damaged " + std::to_string(i));
        }
    }
    std::filesystem::remove_all(dir);
}

// A save merges with what the file holds: the table this store wrote last when the file is
// still that one, else the file read again, whoever changed it (another game's store, an
// editor writing in place, the file removed).
TEST(JsonStore, ASaveMergesWithTheFileAsItIsNow) {
    struct Case {
        const char* what;
        // Runs between the first save and the update, in place of whatever else may touch the
        // file.
        std::function<void(const std::string& dir, const std::string& file)> meanwhile;
        nlohmann::json seen; // the table the next save merges with
    };
    const Case cases[] = {
        {"nothing", [](const std::string&, const std::string&) {}, {{"mine", 1}}},
        {"another store's save",
         [](const std::string& dir, const std::string&) {
             // A second store on the same folder, so the first one is not told of the change.
             ASSERT_TRUE(eng::FileJsonStore(dir).save("settings.json", {{"theirs", 2}}));
         },
         {{"theirs", 2}}},
        {"written in place",
         [](const std::string&, const std::string& file) {
             // Opening for both reading and writing does not truncate, so the file is changed in
             // place. The new text must cover the old one, or leftover bytes could spoil the JSON.
             std::ofstream(file, std::ios::in | std::ios::out) << "{\"mine\":17}";
         },
         {{"mine", 17}}},
        {"removed", [](const std::string&, const std::string& file) { std::remove(file.c_str()); },
         nullptr},
    };
    for (const Case& c : cases) {
        // A new folder and store for each case, so no remembered table carries over.
        const std::string dir = tempDir();
        eng::FileJsonStore store(dir);
        ASSERT_TRUE(store.save("settings.json", {{"mine", 1}})) << c.what;
        c.meanwhile(dir, store.pathOf("settings.json"));
        nlohmann::json seen;
        std::string why;
        ASSERT_TRUE(store.update(
            "settings.json",
            [&](const eng::StoredTable& now) {
                // Anything but a table is recorded as JSON null, which is what the "removed" case
                // expects.
                seen = now.kind == eng::StoredTable::Kind::Table ? now.table : nullptr;
                return nlohmann::json{{"mine", 3}};
            },
            why))
            << c.what;
        EXPECT_EQ(seen, c.seen) << c.what;
        // The callback's table is stored as returned: "theirs" is gone because the callback did
        // not copy it over. This also proves that the callback ran, since `seen` starts as null.
        EXPECT_EQ(store.load("settings.json"), nlohmann::json({{"mine", 3}})) << c.what;
        std::filesystem::remove_all(dir);
    }
}
