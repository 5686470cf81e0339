// Kills a process that saves settings in a tight loop, many times at random moments, and
// checks each time that settings.json is a whole table: the one of the last save that
// returned, or of the save that was under way. It makes N kills, however long they take.
//
//   save_kill_test CHILD [--kills N] [--seed N]

#include "game/gamesettings.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

nlohmann::json tableWith(long long counter) {
    nlohmann::json t = game::firstRunSettings();
    t["keptFromAnOlderVersion"] = {{"any", "value"}};
    t["saveCounter"] = counter;
    return t;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The last whole number printed in `out`, or `fallback`.
long long lastPrinted(const std::string& out, long long fallback) {
    std::size_t end = out.rfind('\n');
    if (end == std::string::npos)
        return fallback;
    std::size_t begin = out.rfind('\n', end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return std::stoll(out.substr(begin, end - begin));
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child start(const std::string& program, const std::string& dir) {
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(3);
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(program.c_str(), program.c_str(), dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads up to the end, or only until a whole line has come.
void readFrom(int fd, std::string& into, bool oneLine) {
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            return;
        into.append(buf, static_cast<std::size_t>(n));
        if (oneLine && into.find('\n') != std::string::npos)
            return;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: save_kill_test CHILD [--kills N] [--seed N]\n";
        return 2;
    }
    const std::string program = argv[1];
    int kills = 250;
    std::uint64_t seed = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--kills")
            kills = std::atoi(argv[i + 1]);
        else if (a == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    std::mt19937_64 rng(seed);
    const fs::path dir = fs::temp_directory_path() / ("fr-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / game::kSettingsFile;
    std::ofstream(file) << tableWith(0).dump();

    long long known = 0; // the counter the file held after the previous kill
    int done = 0, midSave = 0;
    for (; done < kills; ++done) {
        Child c = start(program, dir.string());
        std::string out;
        readFrom(c.out, out, true); // in its loop once it has printed a counter
        // Kill somewhere in the next few saves: now and then at once, mostly a little later.
        auto delayUs = static_cast<long>(rng() % 3000);
        if (rng() % 8 == 0)
            delayUs = 0;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        ::kill(c.pid, SIGKILL);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        readFrom(c.out, out, false);
        ::close(c.out);
        if (!WIFSIGNALED(status)) {
            std::cerr << "save_kill_test: the child ended by itself (status " << status
                      << "): " << out << "\n";
            return 1;
        }
        const long long last = lastPrinted(out, known);
        const std::string text = slurp(file);
        auto table = nlohmann::json::parse(text, nullptr, false);
        bool whole = !table.is_discarded() && table.is_object();
        long long now = whole ? table.value("saveCounter", -1LL) : -1;
        if (!whole || (now != last && now != last + 1) || table != tableWith(now)) {
            std::cerr << "save_kill_test: after kill " << done + 1 << " (seed " << seed
                      << ") settings.json is not the table of save " << last << " or " << last + 1
                      << ":\n"
                      << text << "\n";
            return 1;
        }
        // The backup, once there, is a whole earlier table too.
        if (fs::exists(dir / (game::kSettingsFile + ".bak"))) {
            auto backup =
                nlohmann::json::parse(slurp(dir / (game::kSettingsFile + ".bak")), nullptr, false);
            if (backup.is_discarded() || backup != tableWith(backup.value("saveCounter", -1LL)) ||
                backup.value("saveCounter", -1LL) > now) {
                std::cerr << "save_kill_test: after kill " << done + 1 << " (seed " << seed
                          << ") the backup is not a whole earlier table\n";
                return 1;
            }
        }
        if (now == last + 1)
            ++midSave; // killed after the rename, before the save returned
        known = now;
    }
    std::size_t leftovers = 0;
    for (auto& e : fs::directory_iterator(dir))
        leftovers += e.path().filename().string().find(".tmp") != std::string::npos;
    fs::remove_all(dir);
    std::cout << "save_kill_test: " << done << " kills, settings.json whole every time; last "
              << "counter " << known << "; " << midSave << " kills between a rename and its "
              << "return; " << leftovers << " temporary files left behind\n";
    if (leftovers > 1) { // the next save removes what a killed one left
        std::cerr << "save_kill_test: " << leftovers << " temporary files pile up\n";
        return 1;
    }
    return 0;
}
