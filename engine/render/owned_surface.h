#pragma once
// An SDL surface with one owner, freed when that owner lets it go.

#include <SDL.h>

#include <memory>

namespace eng {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace eng
