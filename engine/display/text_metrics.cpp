/*
 * Measures text by asking SDL_ttf for its size in one large font and scaling the result to the
 * size wanted. The font is located and opened on the first measurement that needs it, then kept.
 * Sizes are remembered per text, so asking again at another font size costs only a multiplication.
 */
#include "engine/display/text_metrics.h"

#include "engine/log.h"
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace eng {

const std::string& systemFontPath() {
    static const std::string path = [] {
        const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                    "/usr/local/share/fonts/DejaVuSans.ttf"};
        for (const char* c : candidates) {
            if (std::FILE* f = std::fopen(c, "rb")) {
                std::fclose(f);
                return std::string(c);
            }
        }
        // None could be read: the first path still goes back, so the failed open that follows has
        // a file to name in the log.
        return std::string(candidates[0]);
    }();
    return path;
}

namespace {

// Fonts are measured at a large size and scaled, so metrics do not depend on rounding at
// small sizes.
constexpr int kMeasureSize = 100;

TTF_Font* measureFont() {
    static TTF_Font* font = [] {
        if (!TTF_WasInit() && TTF_Init() != 0)
            return static_cast<TTF_Font*>(nullptr);
        TTF_Font* f = TTF_OpenFont(systemFontPath().c_str(), kMeasureSize);
        if (!f)
            eng::logLine("system font not found: %s", systemFontPath().c_str());
        return f;
    }();
    return font;
}

} // namespace

TextSize measureText(const std::string& text, double fontSize) {
    if (text.empty() || fontSize <= 0)
        return {};
    // Keyed by the text alone, as the sizes held are those at kMeasureSize: at 20 points the scale
    // is 0.2, so a stored width of 250 comes back as 50.
    static std::map<std::string, std::pair<int, int>> cache;
    auto it = cache.find(text);
    if (it == cache.end()) {
        int w = 0, h = 0;
        if (TTF_Font* f = measureFont()) {
            TTF_SizeUTF8(f, text.c_str(), &w, &h);
            // The font's line skip replaces the height just measured, so a text's height depends
            // on the font size alone.
            h = TTF_FontLineSkip(f);
        } else {
            // No font: a rough estimate keeps hit tests usable.
            w = static_cast<int>(text.size() * kMeasureSize * 0.6);
            h = static_cast<int>(kMeasureSize * 1.17);
        }
        it = cache.emplace(text, std::make_pair(w, h)).first;
    }
    double scale = fontSize / kMeasureSize;
    return {it->second.first * scale, it->second.second * scale};
}

} // namespace eng
