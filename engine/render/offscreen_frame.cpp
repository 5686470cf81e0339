/*
 * Renders the stage into a memory surface with SDL's software renderer. Each present asks the
 * tracker whether a draw is needed and reports back what was drawn; otherwise the surface keeps
 * its pixels, which save writes out. If the surface or the renderer cannot be made, renderer_
 * stays null and present does nothing.
 */
#include "engine/render/offscreen_frame.h"

#include "engine/engine.h"
#include "engine/log.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>

namespace eng {

OffscreenFrame::OffscreenFrame(double scale, int outW, int outH, bool everyFrame)
    : tracker_(everyFrame) {
    // Settled first, because the default sizes below multiply by it.
    if (scale <= 0)
        scale = 1;
    if (outW <= 0)
        outW = static_cast<int>(std::lround(kContentW * scale));
    if (outH <= 0)
        outH = static_cast<int>(std::lround(kContentH * scale));
    viewport_ = centredViewport(scale, outW, outH);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        eng::logLine("cannot make a %dx%d frame: %s", outW, outH, SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_)
        renderer_ = std::make_unique<Renderer>(sdl_);
}

OffscreenFrame::~OffscreenFrame() {
    // Released in reverse order of creation: the Renderer uses sdl_, and sdl_ draws into surface_.
    renderer_.reset();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void OffscreenFrame::present(Engine& e) {
    if (!renderer_)
        return;
    Node* over = e.devOverlayLayer();
    if (!tracker_.needed(e.root(), viewport_, e.backdrop(), over)) {
        renderer_->skipFrames(1);
        return;
    }
    tracker_.drawn(renderer_->draw(e.root(), viewport_, e.backdrop(), over));
    // SDL may queue drawing commands; presenting carries them out, so that surface_ holds the
    // finished picture.
    SDL_RenderPresent(sdl_);
    ++draws_;
}

bool OffscreenFrame::save(const std::string& path) const {
    if (!surface_)
        return false;
    if (IMG_SavePNG(surface_, path.c_str()) == 0)
        return true;
    eng::logLine("cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

} // namespace eng
