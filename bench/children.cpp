#include "bench/children.h"

#include "bench/session.h"
#include "bench/walks.h"
#include "bench/window_benchmarks.h"
#include "bench/window_memory.h"
#include "engine/assets.h"
#include "engine/sdl/desktop.h"
#include "shell/startup.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

void signalMarker(int fd) {
    if (fd >= 0) {
        const char byte = 'x';
        (void)!::write(fd, &byte, 1);
    }
}

// Points a start-up child reaches, with the time since its spawn; printed as it ends.
std::string& phaseLog() {
    static std::string log;
    return log;
}
double spawnedAt = -1;
void phase(const char* name) {
    if (spawnedAt < 0)
        return;
    char line[96];
    std::snprintf(line, sizeof line, "phase %s %.3f\n", name, nowMs() - spawnedAt);
    phaseLog() += line;
}
[[noreturn]] void endStartup(int markerFd) {
    signalMarker(markerFd);
    const std::string& log = phaseLog();
    (void)!::write(STDOUT_FILENO, log.data(), log.size());
    std::_Exit(0);
}

// The game's own start, as `main` starts the desktop game; the first presented frame of the
// menu writes the marker and ends the process at once.
int startupGame(const ChildArgs& a) {
    eng::DesktopOptions d = childDesktopOptions(a);
    d.startGame = [] {
        phase("sdl"); // SDL, the window, the renderer, the mixer and the engine are up
        game::registerScenes(eng::engine().scenes());
        game::startUp();
        phase("menu"); // the menu is built, its sounds loaded
    };
    const int fd = a.markerFd;
    d.onPresented = [fd](const eng::DesktopFrame&) {
        if (eng::engine().scenes().currentName() == "menu") {
            phase("frame");
            endStartup(fd);
        }
    };
    return eng::runDesktop(d);
}

// The least a program must do to show the menu: SDL, SDL_ttf and SDL_mixer started as the
// game starts them, a window and renderer made the same way, then each of the menu's
// pictures loaded, made a texture and copied once, and the frame presented.
int startupFloor(const ChildArgs& a) {
    struct Pic {
        SDL_Rect dst;
        std::string path;
    };
    std::vector<Pic> pics;
    std::ifstream in(a.pictures);
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        Pic p;
        ls >> p.dst.x >> p.dst.y >> p.dst.w >> p.dst.h;
        std::getline(ls >> std::ws, p.path);
        if (ls || !p.path.empty())
            pics.push_back(p);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    TTF_Init();
    Mix_Init(MIX_INIT_OGG);
    Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    const int w = static_cast<int>(320 * a.scale + 0.5), h = static_cast<int>(480 * a.scale + 0.5);
    SDL_Window* win =
        SDL_CreateWindow("Fifty Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win)
        return 1;
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!r)
        r = SDL_CreateRenderer(win, -1, 0);
    if (!r)
        return 1;
    phase("sdl");
    for (auto& p : pics) {
        SDL_Surface* s = IMG_Load(p.path.c_str());
        if (!s)
            continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_RenderCopy(r, t, nullptr, &p.dst);
    }
    SDL_RenderPresent(r);
    phase("frame");
    endStartup(a.markerFd);
}

// Every room's walk one after another with every frame drawn; prints the peak resident
// memory and what the texture cache held at most.
int memoryWalk(const ChildArgs& a) {
    eng::setAssetRoot(a.assetRoot);
    std::vector<RoomWalk> walks;
    for (int room : a.rooms)
        if (auto w = loadWalkthrough(a.scriptsDir, room))
            walks.push_back(std::move(*w));
    const auto commands = combinedWalk(walks);
    GameSession s(a.dataDir);
    Frame frame(a.scale);
    frame.draw(s.engine());
    std::size_t cacheMax = 0, texturesMax = 0, nodesMax = 0;
    int failures = 0;
    PlayHooks hooks;
    hooks.frame = &frame;
    // The pause a player makes before each input goes to the pictures not shown yet, as in
    // the desktop loop: memory is measured with the cache as full as play makes it.
    const double thinkMs = a.thinkMs;
    hooks.beforeInput = [&](const runner::Command&) { frame.think(s.engine(), thinkMs); };
    hooks.onFailure = [&](const runner::Command& c, const std::string&) {
        // The settings carry over from room to room in one walk (see the headless walk).
        failures += !isRebaseline(c) && c.name != "expect saved" && c.name != "expect setting";
    };
    std::string lastScene = s.scene();
    nlohmann::json perRoom = nlohmann::json::array();
    for (auto& c : commands) {
        play(s, c, hooks);
        const auto& st = frame.renderer().cache().stats();
        cacheMax = std::max(cacheMax, st.bytes);
        texturesMax = std::max(texturesMax, st.liveTextures);
        if (s.scene() != lastScene) {
            lastScene = s.scene();
            nodesMax = std::max(nodesMax, s.engine().liveNodes());
            perRoom.push_back({{"scene", lastScene},
                               {"maxrssKb", peakResidentKb()},
                               {"cacheBytes", st.bytes},
                               {"liveNodes", s.engine().liveNodes()}});
        }
    }
    nlohmann::json j{{"maxrssKb", peakResidentKb()},
                     {"cacheBytesMax", cacheMax},
                     {"liveTexturesMax", texturesMax},
                     {"liveNodesMax", nodesMax},
                     {"failures", failures},
                     {"rooms", walks.size()},
                     {"scenes", perRoom}};
    std::cout << j.dump() << std::endl;
    std::_Exit(0);
}

} // namespace

// Not getrusage's ru_maxrss: a process spawned vfork-style carries its parent's peak across
// exec in that figure.
long peakResidentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int runChildMode(const ChildArgs& a) {
    spawnedAt = a.spawnedAt;
    phase("main");
    if (a.mode == "startup-game")
        return startupGame(a);
    if (a.mode == "startup-floor")
        return startupFloor(a);
    if (a.mode == "memory-walk")
        return memoryWalk(a);
    if (a.mode == "window-idle")
        return windowIdleChild(a);
    if (a.mode == "window-memory-walk")
        return windowMemoryWalk(a);
    std::cerr << "fiftyrooms_bench: unknown child mode " << a.mode << "\n";
    return 2;
}

std::vector<std::string> childArgv(const ChildArgs& a) {
    std::vector<std::string> v{"--child=" + a.mode, "--scale=" + std::to_string(a.scale),
                               "--asset-root=" + a.assetRoot, "--data-dir=" + a.dataDir};
    if (!a.scriptsDir.empty())
        v.push_back("--scripts=" + a.scriptsDir);
    if (!a.pictures.empty())
        v.push_back("--pictures=" + a.pictures);
    if (a.thinkMs > 0)
        v.push_back("--think-ms=" + std::to_string(a.thinkMs));
    if (!a.scene.empty())
        v.push_back("--scene=" + a.scene);
    if (a.minimised)
        v.push_back("--minimised");
    if (a.seconds > 0)
        v.push_back("--seconds=" + std::to_string(a.seconds));
    if (!a.rooms.empty()) {
        std::string list;
        for (int r : a.rooms)
            list += (list.empty() ? "" : ",") + std::to_string(r);
        v.push_back("--rooms=" + list);
    }
    return v;
}

std::map<std::string, double> ChildRun::phases() const {
    std::map<std::string, double> m;
    std::istringstream in(out);
    std::string word, name;
    double ms = 0;
    while (in >> word >> name >> ms)
        if (word == "phase")
            m[name] = ms;
    return m;
}

ChildRun spawnSelf(const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env, bool withMarker) {
    ChildRun run;
    int outPipe[2], markPipe[2] = {-1, -1};
    if (pipe2(outPipe, O_CLOEXEC) != 0)
        return run;
    if (withMarker && pipe2(markPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return run;
    }
    std::vector<std::string> argStore{"/proc/self/exe"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    // The marker's write end is handed over under a fixed number.
    constexpr int kMarkerFd = 3;
    if (withMarker)
        argStore.push_back("--marker-fd=" + std::to_string(kMarkerFd));
    argStore.push_back(""); // the spawn time, filled in last
    std::vector<char*> argv;
    for (auto& s : argStore)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (!env.count(kv.substr(0, kv.find('='))))
            envStore.push_back(kv);
    }
    for (auto& [k, v] : env)
        envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : envStore)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], STDOUT_FILENO);
    if (withMarker)
        posix_spawn_file_actions_adddup2(&fa, markPipe[1], kMarkerFd);

    pid_t pid = -1;
    const double t0 = nowMs();
    char spawned[64];
    std::snprintf(spawned, sizeof spawned, "--spawned-at=%.3f", t0);
    argStore.back() = spawned;
    argv[argStore.size() - 1] = argStore.back().data();
    const int err = posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(outPipe[1]);
    if (withMarker)
        close(markPipe[1]);
    if (err != 0) {
        close(outPipe[0]);
        if (withMarker)
            close(markPipe[0]);
        return run;
    }
    if (withMarker) {
        char byte;
        if (read(markPipe[0], &byte, 1) == 1)
            run.markerMs = nowMs() - t0;
        close(markPipe[0]);
    }
    char buf[4096];
    for (ssize_t n; (n = read(outPipe[0], buf, sizeof buf)) > 0;)
        run.out.append(buf, static_cast<std::size_t>(n));
    close(outPipe[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

eng::DesktopOptions childDesktopOptions(const ChildArgs& a) {
    eng::setAssetRoot(a.assetRoot);
    eng::DesktopOptions d;
    d.dataDir = a.dataDir;
    d.platformName = "Desktop";
    d.windowScale = a.scale;
    return d;
}

} // namespace bench
