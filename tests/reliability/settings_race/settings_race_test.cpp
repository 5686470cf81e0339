// Two processes play on one data folder at once, each finishing its own rooms, for a fixed
// number of rounds. Each round a process raises lastLevelOpened to the room it has just
// finished, as a room's exit does, and saves; one of them also flips the sound switch. After
// every save the process reads settings.json back: it must be a whole table whose progress is
// never below what this process has saved or seen before. At the end the file holds the
// higher room of the two and the sound switch as it was last flipped.
//
//   settings_race_test [--rounds N]

#include "engine/engine.h"
#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"
#include "runner/headless_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The room a worker finishes in a round: worker 0 climbs 51..99, worker 1 52..100.
int roomOf(int worker, int round, int rounds) {
    return 51 + worker + round * 48 / std::max(1, rounds - 1);
}

int work(const std::string& dir, int worker, int rounds) {
    auto engine = runner::makeHeadlessEngine(dir, "Desktop", nullptr);
    game::loadOrCreateSettings();
    eng::FileJsonStore reader(dir);
    int highest = 51;
    for (int round = 0; round < rounds; ++round) {
        auto& table = game::gamesettings();
        table["lastLevelOpened"] = std::max(roomOf(worker, round, rounds), game::lastLevelOpened());
        if (worker == 0)
            table["soundOn"] = round % 2 == 0;
        game::saveSettings();
        highest = std::max(highest, roomOf(worker, round, rounds));
        auto onDisk = reader.read(game::kSettingsFile);
        if (onDisk.kind != eng::StoredTable::Kind::Table) {
            std::fprintf(stderr, "worker %d round %d: settings.json is not a table (%s)\n", worker,
                         round, onDisk.reason.c_str());
            return 1;
        }
        const int saved = game::sanitizeLastLevelOpened(onDisk.table["lastLevelOpened"]);
        if (saved < highest) {
            std::fprintf(stderr, "worker %d round %d: progress went back from %d to %d\n", worker,
                         round, highest, saved);
            return 1;
        }
        highest = saved;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 300;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    char tmpl[] = "/tmp/fr-settings-race-XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (!made)
        return 1;
    const std::string dir = made;
    pid_t workers[2];
    for (int w = 0; w < 2; ++w) {
        std::fflush(nullptr);
        workers[w] = fork();
        if (workers[w] == 0)
            _exit(work(dir, w, rounds));
    }
    bool ok = true;
    for (pid_t p : workers) {
        int status = 0;
        waitpid(p, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    eng::FileJsonStore reader(dir);
    auto last = reader.read(game::kSettingsFile);
    if (ok && last.kind == eng::StoredTable::Kind::Table) {
        const int room = game::sanitizeLastLevelOpened(last.table["lastLevelOpened"]);
        const bool sound = last.table.value("soundOn", true);
        const bool lastFlip = (rounds - 1) % 2 == 0;
        if (room != roomOf(1, rounds - 1, rounds) || sound != lastFlip) {
            std::fprintf(stderr, "at the end: lastLevelOpened %d, soundOn %d\n", room, sound);
            ok = false;
        }
    } else {
        ok = false;
    }
    std::filesystem::remove_all(dir);
    std::printf("%s: two processes, %d rounds each\n", ok ? "passed" : "FAILED", rounds);
    return ok ? 0 : 1;
}
