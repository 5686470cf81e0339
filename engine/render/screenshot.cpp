#include "engine/render/screenshot.h"

#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>

namespace eng {

bool writeScreenshot(Engine& e, const std::string& path, double scale, int outW, int outH) {
    if (scale <= 0)
        scale = 1;
    if (outW <= 0)
        outW = static_cast<int>(std::lround(kContentW * scale));
    if (outH <= 0)
        outH = static_cast<int>(std::lround(kContentH * scale));
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) {
        std::fprintf(stderr, "fiftyrooms: cannot make a %dx%d frame: %s\n", outW, outH,
                     SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(frame)) {
        {
            Renderer r(sdl);
            r.draw(e.root(), centredViewport(scale, outW, outH), e.backdrop(), e.devOverlayLayer());
            SDL_RenderPresent(sdl);
        }
        SDL_DestroyRenderer(sdl);
        ok = IMG_SavePNG(frame, path.c_str()) == 0;
        if (!ok)
            std::fprintf(stderr, "fiftyrooms: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(frame);
    return ok;
}

} // namespace eng
