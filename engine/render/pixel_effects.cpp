/*
 * Works directly on the 32-bit pixels of SDL surfaces, mostly by unpacking channels to 0..1,
 * computing in doubles and packing them again. Blending first brings the lower picture to the
 * upper one's size, then mixes pixel by pixel. Masks turn a signed distance to the shape's edge
 * into coverage, which scales alpha alone. Functions that return a surface hand the caller a new
 * one to free, while the others change their argument in place or only read it.
 */
#include "engine/render/pixel_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

constexpr double kInv255 = 1.0 / 255.0;

std::uint8_t toByte(double v) {
    // Clamping comes before the conversion, so 1.2 gives 255 instead of wrapping round; 0.5 gives
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

std::uint32_t* row(SDL_Surface* s, int y) {
    // The pitch counts bytes and can exceed four times the width, so the offset is added to a byte
    // pointer before the cast.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// ARGB8888 packs as 0xAARRGGBB in a native 32-bit word.
struct Px {
    double a, r, g, b;
};
Px unpack(std::uint32_t v) {
    return {(v >> 24) * kInv255, ((v >> 16) & 0xff) * kInv255, ((v >> 8) & 0xff) * kInv255,
            (v & 0xff) * kInv255};
}
std::uint32_t pack(const Px& p) {
    return static_cast<std::uint32_t>(toByte(p.a)) << 24 |
           static_cast<std::uint32_t>(toByte(p.r)) << 16 |
           static_cast<std::uint32_t>(toByte(p.g)) << 8 | toByte(p.b);
}

// Signed distance (pixels) from a point to the edge of the shape; negative inside.
double shapeDistance(const ShapeSpec& s, double x, double y) {
    const double hw = s.bw / 2, hh = s.bh / 2;
    if (s.kind == Kind::Circle) {
        if (hw <= 0 || hh <= 0)
            return 1e9;
        double nx = x / hw, ny = y / hh;
        // Exact for a circle, approximate for an ellipse: with half axes 10 and 5, the point (12,
        // 0) gives (1.2 - 1) * 5 = 1, though it lies 2 pixels outside.
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(hw, hh);
    }
    // A radius over half the shorter side is cut to that half, which makes the ends round.
    double r = s.kind == Kind::RoundRect ? std::clamp(s.radius, 0.0, std::min(hw, hh)) : 0;
    // Measures to a box shrunk by r, then takes r off again. For a box of 20 x 10 with r = 2, the
    // point (10, 0) gives qx = 2 and qy = -3, so 2 + 0 - 2 = 0: on the edge. The corner (10, 5)
    // gives about 0.83, outside.
    double qx = std::abs(x) - hw + r, qy = std::abs(y) - hh + r;
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double coverage(const ShapeSpec& s, double x, double y) {
    // Coverage falls from 1 to 0 over one pixel, with one half on the edge itself. An outline of
    // width 2 is full up to 0.5 from the edge, half at 1 and gone at 1.5.
    double d = shapeDistance(s, x, y);
    if (s.strokeWidth > 0)
        return std::clamp(s.strokeWidth / 2 + 0.5 - std::abs(d), 0.0, 1.0);
    return std::clamp(0.5 - d, 0.0, 1.0);
}

} // namespace

double blendChannel(Blend blend, double a, double b) {
    switch (blend) {
    case Blend::Multiply:
        return a * b;
    case Blend::ColorDodge:
        // Tested before a, so a black lower colour stays black even under full white; the next
        // test avoids dividing by zero. Otherwise a = 0.5 over b = 0.3 gives 0.6.
        if (b <= 0)
            return 0;
        if (a >= 1)
            return 1;
        return std::min(1.0, b / (1 - a));
    case Blend::Overlay:
        // The lower colour picks the branch, and an upper value of 0.5 leaves it unchanged in
        // both.
        return b < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b);
    case Blend::Exclusion:
        return a + b - 2 * a * b;
    case Blend::Add:
        return std::min(1.0, a + b);
    case Blend::Normal:
        break;
    }
    return a;
}

double exposed(double channel, double exposure) {
    return std::clamp(channel * std::exp2(exposure), 0.0, 1.0);
}

SDL_Surface* toArgb(SDL_Surface* surface) {
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
}

SDL_Surface* scaledTo(SDL_Surface* surface, int w, int h) {
    // Sizes below 1 are raised to 1, so a tiny picture still gets a surface.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    if (surface->w == out->w && surface->h == out->h) {
        // Without blending, the alpha is copied as it is instead of being mixed with the blank
        // target. The source surface keeps this mode afterwards.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, out, nullptr);
    } else if (SDL_SoftStretchLinear(surface, nullptr, out, nullptr) != 0) {
        // Reached only when SDL refuses the linear stretch; the picture is then scaled by an
        // ordinary blit.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, out, nullptr);
    }
    return out;
}

void blendOver(SDL_Surface* upper, SDL_Surface* lower, Blend blend) {
    SDL_Surface* b = lower;
    SDL_Surface* owned = nullptr;
    // Only a scaled copy is owned and freed at the end; the caller's lower surface never is. If
    // scaling fails, upper stays as it was.
    if (lower->w != upper->w || lower->h != upper->h)
        b = owned = scaledTo(lower, upper->w, upper->h);
    if (!b)
        return;
    SDL_LockSurface(upper);
    SDL_LockSurface(b);
    for (int y = 0; y < upper->h; ++y) {
        std::uint32_t* up = row(upper, y);
        const std::uint32_t* lo = row(b, y);
        for (int x = 0; x < upper->w; ++x) {
            Px s = unpack(up[x]), d = unpack(lo[x]);
            // Separable blending: the blended colour where both are present, the source
            // where only it is, then the source over the backdrop.
            Px out;
            out.a = s.a + d.a * (1 - s.a);
            // Both pixels are fully transparent here, and channel would divide by zero.
            if (out.a <= 0) {
                up[x] = 0;
                continue;
            }
            auto channel = [&](double cs, double cb) {
                // Multiply with cs = 0.5 at alpha 0.5 over an opaque cb = 0.4: mixed is 0.2, and
                // the result 0.5 * 0.2 + 0.4 * 0.5 = 0.3. Dividing by out.a keeps the stored
                // colour free of its alpha.
                double mixed = (1 - d.a) * cs + d.a * blendChannel(blend, cs, cb);
                return (s.a * mixed + d.a * cb * (1 - s.a)) / out.a;
            };
            out.r = channel(s.r, d.r);
            out.g = channel(s.g, d.g);
            out.b = channel(s.b, d.b);
            up[x] = pack(out);
        }
    }
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(upper);
    if (owned)
        SDL_FreeSurface(owned);
}

void applyExposure(SDL_Surface* surface, double exposure) {
    if (exposure == 0)
        return;
    // A channel has just 256 possible values, so the results are worked out once. Exposure 1
    // doubles: 100 becomes 200, and 200 stops at 255.
    const double k = std::exp2(exposure);
    std::uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = toByte(i * kInv255 * k);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* p = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t v = p[x];
            p[x] = (v & 0xff000000u) | static_cast<std::uint32_t>(table[(v >> 16) & 0xff]) << 16 |
                   static_cast<std::uint32_t>(table[(v >> 8) & 0xff]) << 8 | table[v & 0xff];
        }
    }
    SDL_UnlockSurface(surface);
}

bool isOpaque(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const std::uint32_t* p = row(surface, y);
        for (int x = 0; x < surface->w; ++x)
            if ((p[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

void applyShapeMask(SDL_Surface* surface, const ShapeSpec& shape) {
    // A filled rectangle leaves every pixel as it is, without reading bw or bh.
    if (shape.kind == Kind::Rect && shape.strokeWidth <= 0)
        return;
    SDL_LockSurface(surface);
    const double cx = surface->w / 2.0, cy = surface->h / 2.0;
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* p = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            // Sampled at pixel centres, so the shape is symmetric: a width of 4 gives x from -1.5
            // to 1.5.
            double c = coverage(shape, x + 0.5 - cx, y + 0.5 - cy);
            auto a = static_cast<std::uint32_t>(std::lround((p[x] >> 24) * c));
            p[x] = (p[x] & 0x00ffffffu) | a << 24;
        }
    }
    SDL_UnlockSurface(surface);
}

SDL_Surface* shapeMask(int w, int h, const ShapeSpec& shape) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, 0xffffffffu);
    // Every alpha starts at 255, so after the multiplication it is the coverage itself.
    applyShapeMask(s, shape);
    return s;
}

} // namespace eng
