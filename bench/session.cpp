#include "bench/session.h"

#include "runner/headless_game.h"

#include "engine/services/file_json_store.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/timer_transition_cancellation.h"
#include "shell/startup.h"

#include <chrono>
#include <thread>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <stdexcept>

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

void Frame::think(eng::Engine& e, double ms) {
    const double until = nowMs() + ms;
    double last = nowMs();
    // Each look at the clock is a point where the loop could take an input.
    auto timeLeft = [&] {
        const double now = nowMs();
        longestStep_ = std::max(longestStep_, now - last);
        last = now;
        return now < until;
    };
    while (timeLeft()) {
        const bool left =
            renderer_->prefetch(e.root(), viewport_, timeLeft, e.expectedScenePreview());
        timeLeft();
        if (!left || !renderer_->cache().making())
            break;                                                   // all made, or no room left
        std::this_thread::sleep_for(std::chrono::microseconds(250)); // a worker decodes
        last = nowMs();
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
