#pragma once
// Runs the game program (build/fiftyrooms) as a child process, the way a player or a script
// does, and reports how it ended.

#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

struct GameRun {
    int exitCode = -1; // 128 + signal when killed
    bool timedOut = false;
    std::string out, err;
    long maxRssKb = 0; // the child's peak resident memory
};

struct GameRunOptions {
    uid_t runAs = 0; // 0: as we are; else that user (and its group), when we are root
    int timeoutMs = 30000;
};

std::string gameProgram();
// Whether `user` can reach and start the game program (a build inside a folder closed to
// others cannot be run as another user).
bool userCanRunGame(uid_t user);
GameRun runGame(const std::vector<std::string>& args, const GameRunOptions& options = {});

} // namespace testing_support
