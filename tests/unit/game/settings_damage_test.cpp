// settings.json damaged or replaced by something that cannot be read, after a good save: the
// game never loses that save's progress. A file without a table is set aside (its bytes kept
// under a name that says so) and the backup's progress is played and saved on; something that
// cannot be read is left exactly as it was, the game plays from the first-run table, saves
// nothing and tells the player. No case blocks or grows the game's memory past 64 MiB.

#include "tests/unit/engine/engine_fixture.h"
#include "tests/unit/engine/sdl/game_process.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::runGame;

constexpr uid_t kNobody = 65534;
constexpr long kMemoryBoundKb = 64 * 1024;

enum class Outcome { SetAsideAndBackupTaken, LeftUntouched };

struct Damage {
    const char* name;
    Outcome outcome;
    std::function<void(const std::string& file)> make;
    bool asNonRoot = false;
};

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const std::string kGoodSave = R"({"lastLevelOpened":75,"latesthighlight":"#DadoDavazu : Find )"
                              R"(the way out","ratedUsCount":3,"ratedUsOnAppStore":"No",)"
                              R"("soundOn":true})";

const std::vector<Damage>& damages() {
    static const std::vector<Damage> d = {
        {"truncated", Outcome::SetAsideAndBackupTaken,
         [](const std::string& f) { write(f, kGoodSave.substr(0, 31)); }},
        {"nan", Outcome::SetAsideAndBackupTaken,
         [](const std::string& f) { write(f, R"({"lastLevelOpened": NaN, "soundOn": true})"); }},
        {"invalid_utf8", Outcome::SetAsideAndBackupTaken,
         [](const std::string& f) {
             write(f, "{\"lastLevelOpened\":80,\"latesthighlight\":\"\xff\xfe\xc3\"}");
         }},
        {"fifty_megabytes", Outcome::SetAsideAndBackupTaken,
         [](const std::string& f) {
             std::string huge(50u << 20, ' ');
             huge.front() = '[';
             huge.back() = ']';
             write(f, huge);
         }},
        {"not_a_table", Outcome::SetAsideAndBackupTaken,
         [](const std::string& f) { write(f, "[75]"); }},
        {"fifo", Outcome::LeftUntouched,
         [](const std::string& f) {
             fs::remove(f);
             ASSERT_EQ(mkfifo(f.c_str(), 0644), 0);
         }},
        {"symlink_to_dev_zero", Outcome::LeftUntouched,
         [](const std::string& f) {
             fs::remove(f);
             fs::create_symlink("/dev/zero", f);
         }},
        {"directory", Outcome::LeftUntouched,
         [](const std::string& f) {
             fs::remove(f);
             fs::create_directory(f);
         }},
        {"mode_000", Outcome::LeftUntouched,
         [](const std::string& f) { fs::permissions(f, fs::perms::none); }, true},
    };
    return d;
}

// What stands at a path, without following it: its type, permissions and bytes.
std::string fingerprint(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return "missing";
    std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_size);
    if (S_ISREG(st.st_mode) && st.st_size < (1 << 20))
        s += " " + slurp(path);
    if (S_ISLNK(st.st_mode))
        s += " -> " + fs::read_symlink(path).string();
    return s;
}

std::vector<nlohmann::json> dumps(const std::string& out) {
    std::vector<nlohmann::json> d;
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);)
        d.push_back(nlohmann::json::parse(l));
    return d;
}

class SettingsDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsDamage, NeverLosesTheLastGoodSave) {
    const Damage& damage = GetParam();
    testing_support::GameRunOptions as;
    if (damage.asNonRoot && geteuid() == 0)
        as.runAs = kNobody; // root reads any file: the game runs as nobody
    if (as.runAs && !testing_support::userCanRunGame(as.runAs))
        GTEST_SKIP() << "the game's folder is closed to nobody";
    const std::string root = testing_support::tempDir();
    const std::string data = root + "/data", file = data + "/settings.json";
    fs::create_directories(data);
    if (as.runAs) {
        ASSERT_EQ(chown(data.c_str(), as.runAs, as.runAs), 0);
    }
    fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string script = root + "/play.play";
    // A dump, the sound switch turned off (a save), a dump.
    write(script, "dump\ntouch 28 392\ndump\n");

    // The last good save: the seed, loaded and saved again by a menu visit.
    write(file, kGoodSave);
    if (as.runAs) {
        ASSERT_EQ(chown(file.c_str(), as.runAs, as.runAs), 0);
    }
    auto seeded = runGame({"--data-dir", data, "--script", script}, as);
    ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
    const std::string lastGood = slurp(file);
    ASSERT_EQ(nlohmann::json::parse(lastGood)["lastLevelOpened"], 75);

    damage.make(file);
    const std::string damagedBytes = fingerprint(file);
    auto run = runGame({"--data-dir", data, "--script", script}, as);
    ASSERT_FALSE(run.timedOut) << "the game blocked";
    ASSERT_EQ(run.exitCode, 0) << run.err;
#ifndef __SANITIZE_ADDRESS__ // the sanitizer's own memory would be counted
    EXPECT_LE(run.maxRssKb, kMemoryBoundKb)
        << "the game's memory grew to " << run.maxRssKb << " KB";
#endif
    auto d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u) << run.out;

    if (damage.outcome == Outcome::SetAsideAndBackupTaken) {
        EXPECT_EQ(d[0]["settings"]["lastLevelOpened"], 75);
        EXPECT_EQ(d[1]["progress"], nlohmann::json({{"kept", true}}));
        auto now = nlohmann::json::parse(slurp(file));
        EXPECT_EQ(now["lastLevelOpened"], 75) << "the backup's progress is saved on";
        EXPECT_EQ(now["soundOn"], false);
        int asides = 0;
        for (auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) {
                ++asides;
                EXPECT_EQ(fingerprint(e.path().string()), damagedBytes)
                    << "the damaged file is kept as it was";
            }
        EXPECT_EQ(asides, 1);
    } else {
        EXPECT_EQ(fingerprint(file), damagedBytes) << "the file was touched";
        EXPECT_EQ(d[0]["settings"]["lastLevelOpened"], 51) << "defaults in memory";
        EXPECT_EQ(d[1]["progress"]["kept"], false);
        EXPECT_NE(d[1]["progress"]["reason"].get<std::string>().find("cannot be read"),
                  std::string::npos);
        ASSERT_EQ(d[0]["alerts"].size(), 1u) << "the player is told at once";
        EXPECT_EQ(d[0]["alerts"][0]["title"], "Progress not saved");
        // A script's look at the file is as bounded: it fails, it does not block.
        write(script, "expect saved lastLevelOpened 75\n");
        auto look = runGame({"--data-dir", data, "--script", script}, as);
        EXPECT_FALSE(look.timedOut);
        EXPECT_EQ(look.exitCode, 1) << look.err;
        EXPECT_EQ(fingerprint(file), damagedBytes);
    }
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SettingsDamage, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct Unsaveable {
    const char* name;
    std::function<std::string(const std::string& root)> dataDir; // made under root
    std::string reason;
    bool asNonRoot = false;
};

// Progress that cannot be kept at all: the player is told once, with the reason, the run goes
// on from memory, and the dump says so.
TEST(ProgressNotKept, ThePlayerIsToldOnceWithTheReason) {
    const std::vector<Unsaveable> cases = {
        {"read-only folder",
         [](const std::string& root) {
             fs::create_directories(root + "/data");
             return root + "/data";
         },
         "the game's data folder is read-only", true},
        {"path that is a file",
         [](const std::string& root) {
             write(root + "/file", "not a folder");
             return root + "/file/data";
         },
         "the game's data folder is a file, not a folder"},
        {"path too long",
         [](const std::string& root) { return root + "/" + std::string(5000, 'x'); },
         "the path of the game's data folder is too long"},
    };
    for (auto& c : cases) {
        const std::string root = testing_support::tempDir();
        fs::permissions(root,
                        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        testing_support::GameRunOptions as;
        if (c.asNonRoot && geteuid() == 0)
            as.runAs = kNobody;
        if (as.runAs && !testing_support::userCanRunGame(as.runAs))
            GTEST_SKIP() << c.name << ": the game's folder is closed to nobody";
        const std::string data = c.dataDir(root), script = root + "/play.play";
        // The first run's save and the menu visit's fail; then the sound switch's.
        write(script, "dump\ndismiss\ntouch 28 392\ndump\n");
        auto run = runGame({"--data-dir", data, "--script", script}, as);
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
        auto d = dumps(run.out);
        ASSERT_EQ(d.size(), 2u) << c.name << "\n" << run.out;
        ASSERT_EQ(d[0]["alerts"].size(), 1u) << c.name;
        EXPECT_EQ(d[0]["alerts"][0]["title"], "Progress not saved");
        const std::string message = d[0]["alerts"][0]["message"];
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(d[1]["alerts"].size(), 0u) << c.name << ": told once per run";
        EXPECT_EQ(d[1]["progress"], nlohmann::json({{"kept", false}, {"reason", c.reason}}));
        EXPECT_EQ(d[1]["settings"]["soundOn"], false) << "play goes on from memory";
        fs::remove_all(root);
    }
}

} // namespace
