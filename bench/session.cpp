#include "bench/session.h"

#include "runner/headless_game.h"

#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/timer_transition_cancellation.h"
#include "shell/startup.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace bench {

namespace fs = std::filesystem;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

GameSession::GameSession(const std::string& dataDir) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);

    eng::HeadlessAudio* audio = nullptr;
    engine_ = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
    eng::HeadlessAudio& audioRef = *audio;
    game::registerScenes(engine_->scenes());
    game::startUp();
    runner_ = std::make_unique<runner::ScriptRunner>(*engine_, audioRef, sink_);
}

GameSession::~GameSession() {
    runner_.reset();
    if (eng::enginePtr() == engine_.get())
        eng::setEngine(nullptr);
    engine_.reset();
}

Frame::Frame(double scale) : scale_(scale) {
    const int w = static_cast<int>(std::lround(eng::kContentW * scale));
    const int h = static_cast<int>(std::lround(eng::kContentH * scale));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_)
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<eng::Renderer>(sdl_);
    viewport_ = eng::centredViewport(scale, w, h);
}

Frame::~Frame() {
    renderer_.reset();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

namespace {
// Where the calling thread's time stands: by the clock, its own CPU time, and how often it
// has waited for something (a lock, a sleep).
struct ThreadTime {
    double wallMs;
    double cpuMs;
    long waits;

    static ThreadTime now() {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return {nowMs(), cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6, u.ru_nvcsw};
    }
};
} // namespace

void Frame::think(eng::Engine& e, double ms) {
    ThreadTime last = ThreadTime::now();
    const double until = last.wallMs + ms;
    // Each look at the clock is a point where the loop could take an input. A step's work is
    // the thread's own time in it, or all of it where the thread waited: the time a virtual
    // machine's host or another program took the processor away is not the game's.
    auto timeLeft = [&] {
        const ThreadTime now = ThreadTime::now();
        const double wall = now.wallMs - last.wallMs;
        longestStepByClock_ = std::max(longestStepByClock_, wall);
        longestStep_ =
            std::max(longestStep_, now.waits > last.waits ? wall : now.cpuMs - last.cpuMs);
        last = now;
        return now.wallMs < until;
    };
    while (timeLeft()) {
        const bool left =
            renderer_->prefetch(e.root(), viewport_, timeLeft, e.expectedScenePreview());
        timeLeft();
        if (!left || !renderer_->cache().making())
            break;                                                   // all made, or no room left
        std::this_thread::sleep_for(std::chrono::microseconds(250)); // a worker decodes
        last = ThreadTime::now();
    }
}

void Frame::draw(eng::Engine& e) {
    renderer_->draw(e.root(), viewport_, e.backdrop());
    SDL_RenderPresent(sdl_);
}

bool isInput(const runner::Command& c) {
    static const char* const kInputs[] = {"touch", "press",   "move",   "release", "drag",
                                          "back",  "back-up", "answer", "dismiss", "back-down"};
    for (const char* n : kInputs)
        if (c.name == n)
            return true;
    return false;
}

void play(GameSession& s, const runner::Command& c, const PlayHooks& hooks) {
    if (c.name == "repeat") {
        for (int i = 0; i < c.count; ++i)
            play(s, *c.inner, hooks);
        return;
    }
    if (c.name == "wait" && hooks.frame) {
        // The runner's own conversion of milliseconds into frames, each frame drawn.
        const double ms = std::stod(c.args.at(0));
        long frames = std::lround(ms * eng::kFramesPerSecond / 1000.0);
        if (ms > 0 && frames < 1)
            frames = 1;
        for (long i = 0; i < frames; ++i) {
            s.engine().frame();
            hooks.frame->draw(s.engine());
        }
        return;
    }
    const bool input = isInput(c);
    if (input && hooks.beforeInput)
        hooks.beforeInput(c);
    const double t0 = nowMs();
    std::string failure;
    try {
        failure = s.runner().step(c);
    } catch (const std::exception& e) {
        failure = std::string("error: ") + e.what();
    }
    if (hooks.frame && (input || c.name == "goto"))
        hooks.frame->draw(s.engine());
    const double t1 = nowMs();
    if (input && hooks.onInput)
        hooks.onInput(c, t1 - t0);
    if (!failure.empty() && hooks.onFailure)
        hooks.onFailure(c, failure);
}

} // namespace bench
