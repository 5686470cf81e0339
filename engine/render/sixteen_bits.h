#pragma once
// Opaque pictures held in 16 bits: half the memory of 32, for the large pictures a room makes
// ahead at the highest scale, where a pixel is too small for the dither to be seen.

#include <SDL.h>

namespace eng {

// An opaque surface in RGB565, its colours spread over neighbouring pixels by a 4x4 ordered
// dither so that a gradient does not band: on average over each 4x4 block every channel is
// the original one. A new surface (the argument is left as it is), or null.
SDL_Surface* ditheredTo565(SDL_Surface* opaque);

} // namespace eng
