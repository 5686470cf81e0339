#pragma once
// The desktop back end: a window, its input as the finger and the back key, sound, and the
// main loop, one iteration at a time so that a host that owns the loop (a browser) can drive
// it.

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/window_habits.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

namespace eng {

class DesktopPlatform;

class DesktopApp {
  public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // SDL, the window, the engine and its services, then the game. False (with a message)
    // when there is no window to be had.
    bool start();
    // One pass of the main loop: pending events, the frames that are due, drawing. Never
    // waits. False once the game is over (the window closed or the system asked to leave).
    bool iterate();
    // Milliseconds until the next frame is due.
    int msUntilNextFrame() const;

    Engine& engine() { return *engine_; }
    SDL_Window* window() const { return window_; }

  private:
    void handle(const SDL_Event& ev);
    void updateViewport();
    std::optional<Point> contentPoint(double windowX, double windowY) const;
    void fingerDown(SDL_FingerID finger, double nx, double ny);
    void draw();
    double defaultScale() const;

    DesktopOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Engine> engine_;
    DesktopPlatform* platform_ = nullptr; // owned by the engine
    Viewport viewport_;
    int windowW_ = 0, windowH_ = 0;
    bool running_ = false;
    bool gameStarted_ = false; // the game started: its window's geometry is worth keeping
    WindowGeometryTracker geometry_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_; // SDL finger -> engine touch id
    int nextTouchId_ = 2;
    std::map<SDL_Scancode, bool> backKeysDown_;
    double nextFrameMs_ = 0;
    long presented_ = 0;
    std::string rendererName_;
};

} // namespace eng
