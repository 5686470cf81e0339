#include "engine/render/sixteen_bits.h"

#include <array>
#include <cstdint>

namespace eng {

namespace {

// Thresholds of the 4x4 Bayer matrix, 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// For each 8-bit value and threshold, the channel at `levels` (31 or 63) levels: the value
// scaled to those levels with four bits of fraction, the threshold added, the fraction
// dropped. Over the 16 thresholds the mean is the exact scaled value.
struct Levels {
    std::array<std::array<std::uint16_t, 16>, 256> at{};
    explicit Levels(int levels) {
        for (int c = 0; c < 256; ++c)
            for (int t = 0; t < 16; ++t) {
                const int v = (c * levels * 16 + 127) / 255 + t;
                at[c][t] = static_cast<std::uint16_t>(v >= (levels + 1) * 16 ? levels : v >> 4);
            }
    }
};

} // namespace

SDL_Surface* ditheredTo565(SDL_Surface* opaque) {
    if (!opaque)
        return nullptr;
    // Read as RGB888 (a decoded JPEG is RGB24, a scaled one RGB888 already).
    SDL_Surface* src = opaque->format->format == SDL_PIXELFORMAT_RGB888
                           ? opaque
                           : SDL_ConvertSurfaceFormat(opaque, SDL_PIXELFORMAT_RGB888, 0);
    if (!src)
        return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 16, SDL_PIXELFORMAT_RGB565);
    if (out) {
        static const Levels five(31), six(63);
        for (int y = 0; y < src->h; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(src->pixels) + std::ptrdiff_t(y) * src->pitch);
            auto* to = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                        std::ptrdiff_t(y) * out->pitch);
            const int* bayer = kBayer[y & 3];
            for (int x = 0; x < src->w; ++x) {
                const std::uint32_t p = in[x];
                const int t = bayer[x & 3];
                to[x] = static_cast<std::uint16_t>(five.at[(p >> 16) & 0xff][t] << 11 |
                                                   six.at[(p >> 8) & 0xff][t] << 5 |
                                                   five.at[p & 0xff][t]);
            }
        }
    }
    if (src != opaque)
        SDL_FreeSurface(src);
    return out;
}

} // namespace eng
