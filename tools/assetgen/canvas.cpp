/*
 * Paints filled outlines and text into an RGBA surface with smooth edges and saves it as PNG or
 * JPEG. The shape methods build closed contours that end up in fill, which works out how much of
 * each pixel is covered and passes each touched row to blendSpan for colouring. Text takes another
 * way: SDL_ttf renders the glyphs and their alpha is blended pixel by pixel. Both use the same
 * offset and zoom from drawing units to pixels. The two row buffers are shared by the fills and
 * must be zero between rows. A seeded random generator stands at the end.
 */
#include "tools/assetgen/canvas.h"

#include "engine/display/text_metrics.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

namespace assetgen {

namespace {

constexpr int kSubRows = 5;      // vertical samples per pixel row
constexpr int kJpegQuality = 90; // fixed, so the same picture gives the same bytes

double clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// FreeType faces may be opened and closed by one thread at a time; each thread then draws
// with its own fonts.
std::mutex& fontMutex() {
    static std::mutex m;
    return m;
}

// Looks for a bold face next to the system font by its name, so Sans.ttf leads to Sans-Bold.ttf.
// An empty result tells the caller to thicken the normal face instead.
std::string boldFontPath() {
    std::filesystem::path p(eng::systemFontPath());
    auto bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    return std::filesystem::exists(bold) ? bold.string() : std::string();
}

// One thread's open fonts by pixel size and weight. The cache owns them and closes them when the
// thread ends.
struct FontCache {
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    ~FontCache() {
        if (!TTF_WasInit()) // already gone with the library
            return;
        std::lock_guard<std::mutex> lock(fontMutex());
        for (auto& [key, f] : fonts)
            if (f)
                TTF_CloseFont(f);
    }
    TTF_Font* get(int px, bool bold) {
        // Clamping before the key is made lets all sizes out of range share an entry: 0 and -3
        // both give the 1-pixel font.
        px = std::clamp(px, 1, 2000);
        auto key = std::make_pair(px, bold);
        auto it = fonts.find(key);
        if (it != fonts.end())
            return it->second;
        TTF_Font* f = nullptr;
        {
            std::lock_guard<std::mutex> lock(fontMutex());
            static const std::string boldPath = boldFontPath();
            if (bold && !boldPath.empty()) {
                f = TTF_OpenFont(boldPath.c_str(), px);
            } else {
                f = TTF_OpenFont(eng::systemFontPath().c_str(), px);
                if (f && bold)
                    TTF_SetFontStyle(f, TTF_STYLE_BOLD);
            }
        }
        // A failed open is kept as null too, so a font that is missing is not tried again for each
        // string.
        fonts[key] = f;
        return f;
    }
};

FontCache& fonts() {
    thread_local FontCache cache;
    return cache;
}

// Rounds to the nearest step, so 0.5 becomes 128. Clamping comes first because converting a value
// outside the byte's range is undefined.
Uint8 to8(double v) {
    return static_cast<Uint8>(clamp01(v) * 255 + 0.5);
}

// Straight-alpha "over" of colour c (8-bit) at opacity a (0..1) onto one RGBA pixel.
inline void blendPixel(Uint8* p, const Uint8* c, float a) {
    if (a <= 0)
        return;
    // Coverage is a float sum of fifths and can end a hair below 1, so nearly full counts as full.
    if (a >= 0.999f) {
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        return;
    }
    if (p[3] == 255) { // the usual case: an opaque picture
        // Fixed point in 256ths: an opacity of 0.5 gives k = 128, and a channel at 100 going
        // towards 200 gains 12928 >> 8 = 50. The alpha stays at 255.
        int k = static_cast<int>(a * 256 + 0.5f);
        p[0] = static_cast<Uint8>(p[0] + (((c[0] - p[0]) * k + 128) >> 8));
        p[1] = static_cast<Uint8>(p[1] + (((c[1] - p[1]) * k + 128) >> 8));
        p[2] = static_cast<Uint8>(p[2] + (((c[2] - p[2]) * k + 128) >> 8));
        return;
    }
    // With nothing beneath, the formula below would give the new colour and opacity a; this gets
    // there without the division.
    if (p[3] == 0) {
        p[0] = c[0], p[1] = c[1], p[2] = c[2];
        p[3] = static_cast<Uint8>(a * 255 + 0.5f);
        return;
    }
    // Each colour counts by its share of the joint opacity. Half over half gives oa = 0.75, in
    // which the new colour weighs 0.5 / 0.75, or two thirds.
    float da = p[3] / 255.0f;
    float oa = a + da * (1 - a);
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<Uint8>((c[i] * a + p[i] * da * (1 - a)) / oa + 0.5f);
    p[3] = static_cast<Uint8>(oa * 255 + 0.5f);
}

} // namespace

// At t = 0 this is the colour itself and at 1 the other one. The value is not clamped here.
Rgba Rgba::mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
// The target carries this colour's own alpha, so the opacity does not change; darker does the
// same.
Rgba Rgba::lighter(double t) const {
    return mix({1, 1, 1, a}, t);
}
Rgba Rgba::darker(double t) const {
    return mix({0, 0, 0, a}, t);
}

// If the surface cannot be made it stays null, the row buffers stay empty and fill and text return
// at once. Callers check surface() before they save.
Canvas::Canvas(int w, int h, double scale, Rgba clear) : w_(w), h_(h), scale_(scale) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        return;
    Uint32 c =
        SDL_MapRGBA(surface_->format, to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a));
    SDL_FillRect(surface_, nullptr, c);
    // Longer than the row because a stretch that ends at the right border writes one cell past the
    // last pixel.
    cover_.resize(w + 2);
    delta_.resize(w + 2);
}

Canvas::~Canvas() {
    if (surface_)
        SDL_FreeSurface(surface_);
}

// The offset is kept in pixels, so a move is scaled by the zoom in force at that moment. With k_
// at 2 and scale_ at 3, moving by 10 shifts by 60 pixels; zooming after the move instead would
// shift by 30.
void Canvas::translate(double dx, double dy) {
    ox_ += dx * k_ * scale_;
    oy_ += dy * k_ * scale_;
}

void Canvas::zoom(double k) {
    k_ *= k;
}

// Segments for a full circle, growing with its size in pixels: a radius of 50 pixels takes 60. The
// lower bound keeps small circles round and the upper one limits the work.
int Canvas::stepsFor(double radius) const {
    double px = toPixelLength(radius);
    return std::clamp(static_cast<int>(std::ceil(px * 1.2)), 12, 400);
}

// A point is inside when the directions of the edges to its left do not add up to zero. Contours
// that turn the same way therefore merge where they overlap, and one that turns the other way cuts
// a hole, which the outline methods rely on.
void Canvas::fill(const std::vector<Contour>& contours, const Paint& paint) {
    if (!surface_)
        return;
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;
    for (auto& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            // The last point is joined to the first, so contours need not repeat it.
            Pt a = toPixel(c[i]), b = toPixel(c[(i + 1) % c.size()]);
            minX = std::min({minX, a.x, b.x}), maxX = std::max({maxX, a.x, b.x});
            minY = std::min({minY, a.y, b.y}), maxY = std::max({maxY, a.y, b.y});
            // A level edge still widens the bounds but is left out here, as it would divide by
            // zero when its crossing is worked out.
            if (a.y == b.y)
                continue;
            // Edges are stored from top to bottom, and dir keeps the way they originally ran.
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    if (edges.empty())
        return;
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(maxY)));
    // A shape wholly outside the surface ends up with an empty range.
    if (x0 > x1 || y0 > y1)
        return;
    // Sorting by the upper end lets the search for crossings stop at the first edge that begins
    // below the sample line.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> xs;
    const float w = 1.0f / kSubRows;
    const int span = x1 - x0 + 1;
    // Coverage of one pixel row: exact across, kSubRows samples down. Only the touched part
    // of the row is summed and blended, then cleared for the next row.
    std::fill(cover_.begin(), cover_.begin() + span + 1, 0.0f);
    std::fill(delta_.begin(), delta_.begin() + span + 1, 0.0f);
    for (int y = y0; y <= y1; ++y) {
        int lo = span, hi = -1;
        for (int s = 0; s < kSubRows; ++s) {
            // Samples lie in the middle of each fifth: row 7 is read at 7.1, 7.3, 7.5, 7.7 and
            // 7.9.
            double sy = y + (s + 0.5) / kSubRows;
            xs.clear();
            for (auto& e : edges) {
                if (e.y0 > sy)
                    break;
                // The upper end belongs to an edge and the lower one does not, so a corner where
                // two edges follow each other downwards is counted once.
                if (sy >= e.y1)
                    continue;
                double x = e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
                xs.push_back({x, e.dir});
            }
            if (xs.size() < 2)
                continue;
            std::sort(xs.begin(), xs.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].dir;
                if (winding == 0)
                    continue;
                // Cut to the drawn columns and counted from x0. A stretch wholly outside shrinks
                // to nothing, but its edge has already been added to the winding.
                double a = std::clamp(xs[i].x, double(x0), double(x1 + 1)) - x0;
                double b = std::clamp(xs[i + 1].x, double(x0), double(x1 + 1)) - x0;
                if (b <= a)
                    continue;
                int ia = static_cast<int>(a), ib = static_cast<int>(b);
                lo = std::min(lo, ia);
                // A stretch may end exactly on the right border, where ib is one past the last
                // pixel.
                hi = std::max(hi, std::min(ib, span - 1));
                if (ia == ib) {
                    cover_[ia] += static_cast<float>((b - a) * w);
                } else {
                    // Only the ends are written, however long the stretch. From 2.25 to 5.5, pixel
                    // 2 gets 0.75 of a sample, the two deltas mark pixels 3 and 4 as full, and
                    // pixel 5 gets 0.5.
                    cover_[ia] += static_cast<float>((ia + 1 - a) * w);
                    delta_[ia + 1] += w;
                    delta_[ib] -= w;
                    cover_[ib] += static_cast<float>((b - ib) * w);
                }
            }
        }
        if (hi < lo)
            continue;
        blendSpan(y, x0 + lo, x0 + hi, cover_.data() + lo, delta_.data() + lo, paint);
    }
}

// Blends one row's touched pixels x0..x1; their coverage is the direct part plus the running
// sum of the deltas. Both arrays are left zero for the next row.
void Canvas::blendSpan(int y, int x0, int x1, float* cover, float* delta, const Paint& paint) {
    Uint8* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    Pt p0 = toPixel(paint.p0), p1 = toPixel(paint.p1);
    double dx = p1.x - p0.x, dy = p1.y - p0.y;
    double len2 = dx * dx + dy * dy;
    // Two equal end points give no direction and would divide by zero, so such a paint is laid
    // flat in its first colour.
    bool gradient = paint.gradient && len2 > 0;
    Rgba flat = paint.from;
    if (gradient && dx == 0) { // one colour per row
        // Measured at the middle of the row: from 0 to 10 pixels, row 4 gives 4.5 * 10 / 100 =
        // 0.45.
        flat = paint.from.mix(paint.to, clamp01((y + 0.5 - p0.y) * dy / len2));
        gradient = false;
    }
    Uint8 solid[4] = {to8(flat.r), to8(flat.g), to8(flat.b), 255};
    const int n = x1 - x0 + 1;
    Uint8* px = row + 4 * x0;
    float run = 0;
    if (!gradient && flat.a >= 0.999) { // opaque: covered pixels are simply replaced
        for (int i = 0; i < n; ++i, px += 4) {
            // Pixels without coverage are read as well, because the sum runs on through them and
            // their cells have to be cleared.
            run += delta[i];
            float cov = cover[i] + run;
            cover[i] = delta[i] = 0;
            if (cov >= 0.999f)
                std::memcpy(px, solid, 4);
            else if (cov > 0.002f)
                blendPixel(px, solid, cov);
        }
    } else {
        const float from[3] = {255.0f * float(clamp01(paint.from.r)),
                               255.0f * float(clamp01(paint.from.g)),
                               255.0f * float(clamp01(paint.from.b))};
        const float to[3] = {255.0f * float(clamp01(paint.to.r)),
                             255.0f * float(clamp01(paint.to.g)),
                             255.0f * float(clamp01(paint.to.b))};
        const float fromA = float(paint.from.a), toA = float(paint.to.a);
        // The pixel's centre is projected onto the gradient's line, 0 at p0 and 1 at p1. Along a
        // row this grows evenly, so each pixel just adds dt; the clamp below carries the end
        // colours on beyond the two points.
        const float t0 =
            gradient ? float(((x0 + 0.5 - p0.x) * dx + (y + 0.5 - p0.y) * dy) / len2) : 0;
        const float dt = gradient ? float(dx / len2) : 0;
        for (int i = 0; i < n; ++i, px += 4) {
            run += delta[i];
            float cov = std::min(1.0f, cover[i] + run);
            cover[i] = delta[i] = 0;
            if (cov <= 0.002f)
                continue;
            if (!gradient) {
                blendPixel(px, solid, cov * static_cast<float>(flat.a));
                continue;
            }
            float t = std::clamp(t0 + i * dt, 0.0f, 1.0f);
            Uint8 rgb[3];
            for (int k = 0; k < 3; ++k)
                rgb[k] = static_cast<Uint8>(from[k] + (to[k] - from[k]) * t + 0.5f);
            blendPixel(px, rgb, cov * (fromA + (toA - fromA) * t));
        }
    }
    // A stretch that reached the right border left its closing delta here, one past the last
    // pixel, and it would spoil the coverage of a later row.
    cover[n] = delta[n] = 0;
}

// Runs clockwise on the screen, where y points down. The other contours turn the same way, so
// overlapping ones merge.
Contour Canvas::rectContour(const Box& b) {
    return {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
}

Contour Canvas::roundRectContour(const Box& b, double radius, int arcSteps) {
    // The radius stops at half the shorter side: a box of 10 by 4 with radius 9 is drawn with 2
    // and gets round ends.
    double r = std::clamp(radius, 0.0, std::min(b.w, b.h) / 2);
    if (r <= 0)
        return rectContour(b);
    Contour c;
    const Pt centres[4] = {{b.right() - r, b.y + r},
                           {b.right() - r, b.bottom() - r},
                           {b.x + r, b.bottom() - r},
                           {b.x + r, b.y + r}};
    for (int q = 0; q < 4; ++q) {
        // The quarters start at the top of the upper right corner, in the order of the centres
        // above. The straight sides come from joining one quarter's last point to the next one's
        // first.
        double start = -M_PI / 2 + q * M_PI / 2;
        for (int i = 0; i <= arcSteps; ++i) {
            double t = start + (M_PI / 2) * i / arcSteps;
            c.push_back({centres[q].x + r * std::cos(t), centres[q].y + r * std::sin(t)});
        }
    }
    return c;
}

Contour Canvas::ellipseContour(double cx, double cy, double rx, double ry, int steps) {
    Contour c;
    // Stops one short of the full turn, as that point would repeat the first.
    for (int i = 0; i < steps; ++i) {
        double t = 2 * M_PI * i / steps;
        c.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return c;
}

void Canvas::rect(const Box& b, const Paint& paint) {
    fill({rectContour(b)}, paint);
}

void Canvas::roundRect(const Box& b, double radius, const Paint& paint) {
    // A corner is a quarter circle and takes a quarter of the steps, but at least three.
    fill({roundRectContour(b, radius, std::max(3, stepsFor(radius) / 4))}, paint);
}

void Canvas::circle(double cx, double cy, double r, const Paint& paint) {
    fill({ellipseContour(cx, cy, r, r, stepsFor(r))}, paint);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    fill({ellipseContour(cx, cy, rx, ry, stepsFor(std::max(rx, ry)))}, paint);
}

// Two outlines lie half the width outside and inside the edge: radius 10 and width 4 give corners
// of 12 and 8. Reversing the inner one makes the winding cancel to zero in the middle, which stays
// unpainted.
void Canvas::strokeRoundRect(const Box& b, double radius, double width, const Paint& paint) {
    double h = width / 2;
    int steps = std::max(3, stepsFor(radius + h) / 4);
    Contour outer = roundRectContour(b.inset(-h), radius + h, steps);
    Contour inner = roundRectContour(b.inset(h), std::max(0.0, radius - h), steps);
    std::reverse(inner.begin(), inner.end());
    fill({outer, inner}, paint);
}

// A stroke wider than the circle's diameter shrinks the inner outline to a point, and the ring
// becomes a full disc.
void Canvas::strokeCircle(double cx, double cy, double r, double width, const Paint& paint) {
    int steps = stepsFor(r + width / 2);
    Contour outer = ellipseContour(cx, cy, r + width / 2, r + width / 2, steps);
    // unused
    Contour inner =
        ellipseContour(cx, cy, std::max(0.0, r - width / 2), std::max(0.0, r - width / 2), steps);
    std::reverse(inner.begin(), inner.end());
    fill({outer, inner}, paint);
}

// Angles are in degrees, from the right and clockwise on the screen. One outline runs out along
// the outer edge and back along the inner one, so the ends are cut straight. A quarter turn takes
// a quarter of a circle's steps, but at least four.
void Canvas::arc(double cx, double cy, double r, double a0, double a1, double width,
                 const Paint& paint) {
    int steps = std::max(4, static_cast<int>(stepsFor(r + width / 2) * std::abs(a1 - a0) / 360));
    Contour c;
    for (int i = 0; i <= steps; ++i) {
        double t = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        c.push_back({cx + (r + width / 2) * std::cos(t), cy + (r + width / 2) * std::sin(t)});
    }
    for (int i = steps; i >= 0; --i) {
        double t = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        c.push_back({cx + (r - width / 2) * std::cos(t), cy + (r - width / 2) * std::sin(t)});
    }
    fill({c}, paint);
}

namespace {
// A segment with round ends, oriented like the other contours.
Contour capsule(Pt a, Pt b, double r, int steps) {
    // A half circle round b facing forwards, then one round a facing back; joining them makes the
    // sides. When both points are the same the angle is 0 and the result is a round dot.
    double th = std::atan2(b.y - a.y, b.x - a.x);
    Contour c;
    int half = std::max(4, steps / 2);
    for (int i = 0; i <= half; ++i) {
        double t = th - M_PI / 2 + M_PI * i / half;
        c.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    for (int i = 0; i <= half; ++i) {
        double t = th + M_PI / 2 + M_PI * i / half;
        c.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
    return c;
}
} // namespace

void Canvas::line(Pt a, Pt b, double width, const Paint& paint) {
    fill({capsule(a, b, width / 2, stepsFor(width / 2))}, paint);
}

// The round ends of neighbouring segments overlap and form the joints. All the parts go into one
// fill, so see-through paint is not laid twice there. Fewer than two points draw nothing.
void Canvas::polyline(const std::vector<Pt>& pts, double width, const Paint& paint) {
    std::vector<Contour> parts;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        parts.push_back(capsule(pts[i], pts[i + 1], width / 2, stepsFor(width / 2)));
    if (!parts.empty())
        fill(parts, paint);
}

double Canvas::textWidth(const std::string& s, double size, bool bold) const {
    if (s.empty())
        return 0;
    // Measures at the same whole pixel size that text draws with and then converts back to units,
    // so layout and drawing agree. Without a usable font it estimates 0.6 of the size per byte.
    int px = static_cast<int>(std::lround(toPixelLength(size)));
    TTF_Font* f = fonts().get(px, bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0)
        return s.size() * size * 0.6;
    return w / (k_ * scale_);
}

void Canvas::text(const std::string& s, double x, double y, double size, const Rgba& colour,
                  Align align, bool bold) {
    if (s.empty() || !surface_)
        return;
    int px = static_cast<int>(std::lround(toPixelLength(size)));
    if (px < 1)
        return;
    TTF_Font* f = fonts().get(px, bold);
    if (!f)
        return;
    // Rendered in white because only the alpha is used; the colour comes in when blending.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs)
        return;
    // This format has the alpha in the top eight bits of each 32-bit value, where the shift below
    // expects it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb)
        return;
    Pt at = toPixel({x, y});
    double left = at.x;
    if (align == Align::Centre)
        left -= argb->w / 2.0;
    else if (align == Align::Right)
        left -= argb->w;
    const Uint8 rgb[3] = {to8(colour.r), to8(colour.g), to8(colour.b)};
    // Rounded to whole pixels, since the glyphs are copied without resampling. The given y is the
    // middle of the line, so half the height is taken off.
    int ox = static_cast<int>(std::lround(left));
    int oy = static_cast<int>(std::lround(at.y - argb->h / 2.0));
    for (int j = 0; j < argb->h; ++j) {
        int ty = oy + j;
        if (ty < 0 || ty >= h_)
            continue;
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    j * argb->pitch);
        Uint8* dst = static_cast<Uint8*>(surface_->pixels) + ty * surface_->pitch;
        for (int i = 0; i < argb->w; ++i) {
            int tx = ox + i;
            if (tx < 0 || tx >= w_)
                continue;
            double a = (src[i] >> 24) / 255.0;
            if (a > 0)
                blendPixel(dst + 4 * tx, rgb, static_cast<float>(a * colour.a));
        }
    }
    SDL_FreeSurface(argb);
}

// Fills each line with as many words as fit, and a line break starts a new paragraph. Runs of
// spaces shrink to one and an empty paragraph gives an empty line. A single word wider than the
// limit is not split but stands alone and sticks out.
std::vector<std::string> Canvas::wrap(const std::string& s, double size, double width,
                                      bool bold) const {
    std::vector<std::string> lines;
    std::string paragraph;
    auto flush = [&](const std::string& para) {
        std::string line, word;
        std::size_t i = 0;
        auto push = [&] {
            if (word.empty())
                return;
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(candidate, size, bold) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            word.clear();
        };
        for (; i < para.size(); ++i) {
            if (para[i] == ' ')
                push();
            else
                word += para[i];
        }
        push();
        lines.push_back(line);
    };
    for (char ch : s) {
        if (ch == '\n') {
            flush(paragraph);
            paragraph.clear();
        } else {
            paragraph += ch;
        }
    }
    // The text after the last line break has none of its own to trigger this, so it is flushed
    // here.
    flush(paragraph);
    return lines;
}

double Canvas::textBox(const std::string& s, const Box& box, double maxSize, const Rgba& colour,
                       bool bold, Align align) {
    double size = maxSize;
    std::vector<std::string> lines;
    const double lineGap = 1.18;
    // Tries smaller sizes in steps of 8 percent, 20 then 18.4 and so on, wrapping anew each time
    // because the breaks move. The width is checked too, as a long word can stick out of its line.
    // Once the size is 3 or less it stops trying.
    for (; size > 3; size *= 0.92) {
        lines = wrap(s, size, box.w, bold);
        double widest = 0;
        for (auto& l : lines)
            widest = std::max(widest, textWidth(l, size, bold));
        if (lines.size() * size * lineGap <= box.h && widest <= box.w)
            break;
    }
    double total = lines.size() * size * lineGap;
    // The middle of the first line, half a line below the top of the centred block, because text
    // takes y as a line's middle.
    double y = box.cy() - total / 2 + size * lineGap / 2;
    double x = align == Align::Left ? box.x : align == Align::Right ? box.right() : box.cx();
    for (auto& l : lines) {
        text(l, x, y, size, colour, align, bold);
        y += size * lineGap;
    }
    return size;
}

bool savePicture(const Canvas& c, const std::string& path) {
    std::error_code ec;
    // An error is not reported here: a bare file name has no folder to make, and if a needed one
    // is missing the save itself fails and gives false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    // The extension chooses the format in upper or lower case, and anything that is not JPEG is
    // written as PNG.
    if (ext == ".jpg" || ext == ".jpeg")
        return IMG_SaveJPG(c.surface(), path.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(c.surface(), path.c_str()) == 0;
}

// The same seed text gives the same sequence on each run. Bytes are taken as unsigned so that
// those above 127 do not depend on the platform's char.
Rng::Rng(const std::string& seed) {
    unsigned long long h = 1469598103934665603ULL; // FNV-1a
    for (unsigned char ch : seed) {
        h ^= ch;
        h *= 1099511628211ULL;
    }
    s_ = h;
}

unsigned long long Rng::next() { // splitmix64
    unsigned long long z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The upper 53 bits, divided by 2 to the 53rd, fill a double's precision and give a fraction
    // from 0 up to but not including 1.
    return lo + (hi - lo) * ((next() >> 11) * (1.0 / 9007199254740992.0));
}

int Rng::pick(int n) {
    // Gives 0 to n - 1. For n of zero or less it returns 0 without dividing and without moving the
    // sequence on.
    return n <= 0 ? 0 : static_cast<int>(next() % n);
}

} // namespace assetgen
