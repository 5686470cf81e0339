#pragma once
// Effects that SDL's renderers cannot do, computed once on the CPU: the image blends of a
// picture over another (or itself), exposure, and antialiased shape masks. Surfaces here are
// always SDL_PIXELFORMAT_ARGB8888.

#include "engine/display/node.h"

#include <SDL.h>

namespace eng {

// One channel of the blend of an upper colour a over a lower colour b, both in 0..1.
double blendChannel(Blend blend, double a, double b);
// A colour multiplied by 2^exposure, clamped to 0..1.
double exposed(double channel, double exposure);

// `surface` converted to ARGB8888 (a new surface; the argument is left as it is).
SDL_Surface* toArgb(SDL_Surface* surface);
// `surface` scaled to w x h with linear filtering (a new surface).
SDL_Surface* scaledTo(SDL_Surface* surface, int w, int h);

// Composites `upper` over `lower` (scaled to the upper's size when they differ) by `blend`,
// in place in `upper`. Transparent pixels composite as a separable blend over a backdrop.
void blendOver(SDL_Surface* upper, SDL_Surface* lower, Blend blend);
void applyExposure(SDL_Surface* surface, double exposure);
// Whether every pixel is fully opaque.
bool isOpaque(SDL_Surface* surface);

// A shape's coverage, for masks. The shape is a box of bw x bh pixels centred in the surface,
// with rounded corners of radius r (a circle: an ellipse filling the box). With `strokeWidth`
// > 0 the coverage is that of the outline band of that width centred on the edge, else of the
// inside.
struct ShapeSpec {
    Kind kind = Kind::Rect; // Rect, RoundRect or Circle
    double bw = 0, bh = 0, radius = 0, strokeWidth = 0;
};
// Multiplies the alpha of every pixel by the shape's coverage (the surface's own size is the
// canvas).
void applyShapeMask(SDL_Surface* surface, const ShapeSpec& shape);
// A white surface of w x h whose alpha is the shape's coverage.
SDL_Surface* shapeMask(int w, int h, const ShapeSpec& shape);

} // namespace eng
