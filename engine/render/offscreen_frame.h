#pragma once
// A frame drawn without a display that, like a window, keeps what it shows between draws: at
// each frame it is drawn again only when the stage changed (RedrawTracker), so what it holds
// is what a window drawing only on change would show. Play scripts take their screenshots
// from it.

#include "engine/engine.h"
#include "engine/render/redraw_tracker.h"
#include "engine/render/renderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

class OffscreenFrame {
  public:
    // The stage at `scale` pixels per point in outW x outH pixels (0: the content area's
    // size at that scale), letterboxed.
    OffscreenFrame(double scale, int outW = 0, int outH = 0,
                   bool everyFrame = drawEveryFrameAsked());
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // A frame: draws the engine's stage (over its backdrop, under the developer overlay) when
    // it differs from what the frame holds.
    void present(Engine& e);
    // Writes what the frame holds as a PNG.
    bool save(const std::string& path) const;
    // Times it was drawn.
    long draws() const { return draws_; }
    SDL_Surface* surface() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    RedrawTracker tracker_;
    Viewport viewport_;
    long draws_ = 0;
};

} // namespace eng
