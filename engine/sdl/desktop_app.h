#pragma once
// The desktop back end: a window, its input as the finger and the back key, sound, and the
// main loop, one iteration at a time so that a host that owns the loop (a browser) can drive
// it.

#include "engine/engine.h"
#include "engine/render/redraw_tracker.h"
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
    // One pass of the main loop: pending events, the frames that are due, drawing (only what
    // changed, and nothing while the window is hidden or minimised), then idle-time work.
    // Never waits. False once the game is over (the window closed or the system asked to
    // leave).
    bool iterate();
    // Sleeps until there is work for the next iterate(): the next frame while something
    // moves or is left to draw or make, else (an idle screen, a hidden window with nothing
    // running) the next event, looking again every half second (for a signal to leave). An
    // event that ends the wait is handled here.
    void waitForWork();
    // Milliseconds until the next frame is due.
    int msUntilNextFrame() const;
    // Frames presented so far.
    long presentedFrames() const { return presented_; }

    Engine& engine() { return *engine_; }
    SDL_Window* window() const { return window_; }

  private:
    void handle(const SDL_Event& ev);
    void handleEvent(const SDL_Event& ev); // handle() and what follows any event
    template <class Step> void guarded(Step&& step);
    void windowEvent(const SDL_WindowEvent& ev);
    void runDueFrames();
    void catchUpWhileIdle();
    void drawIfChanged();
    void somethingHappened();
    void updateViewport();
    std::optional<Point> contentPoint(double windowX, double windowY) const;
    void fingerDown(SDL_FingerID finger, double nx, double ny);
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
    RedrawTracker redraw_;
    bool shown_ = true;        // neither hidden nor minimised
    bool drawAtOnce_ = false;  // shown again: draw without waiting for the next frame
    long framesSinceLook_ = 0; // frames run or caught up since the last look at the stage
    bool lookAgain_ = true;    // the next frame may draw something new
    bool prefetchLeft_ = true; // pictures not shown yet may be left to make
    std::string rendererName_;
};

} // namespace eng
