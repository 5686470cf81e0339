/*
 * Starts the built program in a forked child and collects its exit status, output and peak memory.
 * Output goes to temporary files rather than pipes, so a child that prints a lot cannot block
 * while the parent is only polling for its end. The files are read and deleted once the child has
 * been reaped.
 */
#include "tests/unit/engine/sdl/game_process.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::string slurpAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path.c_str());
    return ss.str();
}

} // namespace

std::string gameProgram() {
    return std::string(FR_BINARY_DIR) + "/fiftyrooms";
}

bool userCanRunGame(uid_t user) {
    const std::string program = gameProgram();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Groups go first: after setuid gives up root, the process may no longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
            _exit(2);
        // access checks with the real user id, which setuid has changed too when called as root.
        _exit(access(program.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

GameRun runGame(const std::vector<std::string>& args, const GameRunOptions& options) {
    char outName[] = "/tmp/fr-game-out-XXXXXX";
    char errName[] = "/tmp/fr-game-err-XXXXXX";
    const int outFd = mkstemp(outName), errFd = mkstemp(errName);
    GameRun r;
    // Empties the stdio buffers so that the child does not inherit unwritten text and print it
    // again.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        if (options.runAs != 0 && (setgroups(0, nullptr) != 0 || setgid(options.runAs) != 0 ||
                                   setuid(options.runAs) != 0))
            _exit(126);
        const std::string program = gameProgram();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(outFd);
    close(errFd);
    int status = 0;
    rusage usage{};
    // Counts only the sleeps, so the real limit runs slightly over timeoutMs.
    for (int waited = 0;; waited += 10) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
        if (waited >= options.timeoutMs) {
            r.timedOut = true;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(10000);
    }
    // A child killed at the timeout gives 128 + 9 = 137.
    r.exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    r.maxRssKb = usage.ru_maxrss;
    r.out = slurpAndRemove(outName);
    r.err = slurpAndRemove(errName);
    return r;
}

} // namespace testing_support
