#pragma once
// A headless game as the play scripts drive it, and a frame to draw it into: SDL's software
// renderer on a surface of the content area's size at a scale.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/render/renderer.h"
#include "runner/script.h"
#include "runner/script_runner.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace bench {

// The game started as `main` starts it (menu shown), with a fresh settings.json in `dataDir`
// and every process-wide table of the game reset, so that each session plays like a new run.
class GameSession {
  public:
    explicit GameSession(const std::string& dataDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    eng::Engine& engine() { return *engine_; }
    runner::ScriptRunner& runner() { return *runner_; }
    std::string scene() { return engine_->scenes().currentName(); }

  private:
    std::unique_ptr<eng::Engine> engine_;
    std::ostringstream sink_; // what `dump` prints
    std::unique_ptr<runner::ScriptRunner> runner_;
};

// SDL's software renderer drawing into a surface of 320s x 480s pixels, with the game's
// renderer (and its texture cache) on it.
class Frame {
  public:
    explicit Frame(double scale);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // The game's frame: draw the stage, present.
    void draw(eng::Engine& e);
    // A player's pause of `ms`, spent as the desktop loop spends idle time: making the
    // pictures not shown yet, then those of the scene expected next.
    void think(eng::Engine& e, double ms);
    // The longest stretch of that work between two points where an input could be taken
    // (a touch during it waits at most so long), since the frame was made: the work itself,
    // and by the clock, with whatever else the machine did in it.
    double longestThinkStepMs() const { return longestStep_; }
    double longestThinkStepByClockMs() const { return longestStepByClock_; }
    double scale() const { return scale_; }
    int variant() const { return scale_ >= 4 ? 4 : scale_ >= 2 ? 2 : 1; }
    SDL_Renderer* sdl() const { return sdl_; }
    eng::Renderer& renderer() { return *renderer_; }
    const eng::Viewport& viewport() const { return viewport_; }

  private:
    double scale_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::Viewport viewport_;
    double longestStep_ = 0;
    double longestStepByClock_ = 0;
};

// What a player does (touches, keys, alert buttons), as opposed to waits, jumps and checks.
bool isInput(const runner::Command& c);

struct PlayHooks {
    Frame* frame = nullptr; // draw after each input and goto, and every frame of a wait
    // Called before each input, outside the time measured.
    std::function<void(const runner::Command&)> beforeInput;
    // Each input with the milliseconds from its start to its frame presented.
    std::function<void(const runner::Command&, double ms)> onInput;
    // A failed expectation (the walk went off its track).
    std::function<void(const runner::Command&, const std::string&)> onFailure;
};

// Plays one command; `repeat` plays its command N times, each as its own input.
void play(GameSession& s, const runner::Command& c, const PlayHooks& hooks);

double nowMs();

} // namespace bench
