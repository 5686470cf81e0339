// Photographs held in 16 bits: the dither keeps every channel's mean over each 4x4 block and
// moves no pixel by more than about one 16-bit step.

#include "engine/render/sixteen_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// 4 x 4 blocks side by side, block i of one colour: i in red, 255 - i in green, 7i (mod
// 256) in blue, so that each channel meets every level.
SDL_Surface* blocks(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4 * 256, 4, 32, format);
    for (int i = 0; i < 256; ++i) {
        SDL_Rect block{4 * i, 0, 4, 4};
        SDL_FillRect(s, &block, SDL_MapRGB(s->format, Uint8(i), Uint8(255 - i), Uint8(7 * i)));
    }
    return s;
}

SDL_Color colourAt(SDL_Surface* s, int x, int y) {
    const auto* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

TEST(SixteenBits, TheDitherKeepsEachBlocksColourAndEachPixelNearIt) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* in = blocks(format);
        SDL_Surface* out = eng::ditheredTo565(in);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->format->format, SDL_PIXELFORMAT_RGB565);
        ASSERT_EQ(out->w, in->w);
        ASSERT_EQ(out->h, in->h);
        double worstMean = 0;
        int worstPixel = 0;
        for (int bx = 0; bx < in->w; bx += 4) {
            const SDL_Color a = colourAt(in, bx, 0);
            const int want[3] = {a.r, a.g, a.b};
            double mean[3] = {};
            for (int y = 0; y < 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    const SDL_Color b = colourAt(out, x, y);
                    const int got[3] = {b.r, b.g, b.b};
                    for (int k = 0; k < 3; ++k) {
                        mean[k] += got[k] / 16.0;
                        worstPixel = std::max(worstPixel, std::abs(want[k] - got[k]));
                    }
                }
            for (int k = 0; k < 3; ++k)
                worstMean = std::max(worstMean, std::abs(mean[k] - want[k]));
        }
        // A 5-bit step is 8.2 levels: a block's mean within a level, a pixel within a step.
        EXPECT_LE(worstMean, 1.0) << SDL_GetPixelFormatName(format);
        EXPECT_LE(worstPixel, 9) << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(out);
        SDL_FreeSurface(in);
    }
}

} // namespace
