/*
 * Decides whether the desktop has a program for a kind of link. schemeOf cuts a lower-case scheme
 * from an address, and hasLinkHandler accepts only that form before asking xdg-mime, run as a
 * child process whose output is read through a pipe. For http and https a browser named in the
 * environment or found on PATH also counts.
 */
#include "engine/sdl/link_handlers.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace eng {

namespace {

// Runs a program found on PATH with these arguments; its standard output when it exits 0.
bool runForOutput(const std::vector<std::string>& argv, std::string& out) {
#ifdef __EMSCRIPTEN__
    // A browser page starts no programs (and opens its links itself).
    (void)argv;
    (void)out;
    return false;
#endif
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; only the copy made by dup2 as its
    // standard output survives.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the read loop, or read would never see the end of the
    // output.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    char buf[256];
    // Reading comes before waitpid because a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With "/usr/bin:/bin" start goes 0, 9, 14 and stops past the size of 13.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty PATH entry, which by convention means the current directory, is skipped.
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool blankOnly(const std::string& s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return "";
    std::string scheme;
    for (char ch : url.substr(0, colon)) {
        auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return "";
        scheme += static_cast<char>(std::tolower(c));
    }
    // The colon is not at 0, so scheme[0] exists. "MailTo:x" gives "mailto"; "1a:x" gives an empty
    // string.
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : "";
}

bool hasLinkHandler(const std::string& scheme) {
    // Only an already normalised scheme survives this round trip: "HTTP" comes back as "http" and
    // is refused.
    if (scheme.empty() || scheme != schemeOf(scheme + ":"))
        return false;
    std::string handler;
    // Exit status 0 is not enough: blank output counts as no handler.
    if (runForOutput({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, handler) &&
        !blankOnly(handler))
        return true;
    // Without a registered handler, the opener still finds a browser for web pages.
    if (scheme == "http" || scheme == "https") {
        const char* browser = std::getenv("BROWSER");
        return (browser && *browser) || onPath("x-www-browser") || onPath("www-browser");
    }
    return false;
}

} // namespace eng
