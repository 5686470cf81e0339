// Views of rooms: a flat drawing of a room (walls, floor, the door shut or open, furniture
// that varies per room and view), its clues on posters, and what stands at each hot zone: the
// item to take lying there, a place that needs an item looking like it, a panel or keypad
// housing. Zones are never framed or labelled: the developer overlay shows them at run time.

#include "tools/assetgen/clues.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

using namespace colour;

// The content area seen through a view: x 0..320, y 0..360 (the rest shows only in the
// letterbox bars).
const Box kVisible{0, 0, 320, 360};
const double kFloorY = 272; // where the back wall meets the floor
const double kWallL = 14, kWallR = 306, kWallTop = -8;

struct Palette {
    Rgba wall, side, ceiling, floor, trim, door, accent;
};

Palette paletteOf(int room) {
    static const Palette palettes[] = {
        {{0.93, 0.87, 0.76},
         {0.84, 0.77, 0.66},
         {0.97, 0.95, 0.9},
         {0.6, 0.43, 0.28},
         {0.45, 0.32, 0.2},
         {0.52, 0.33, 0.18},
         {0.2, 0.45, 0.6}},
        {{0.8, 0.88, 0.9},
         {0.68, 0.77, 0.8},
         {0.94, 0.97, 0.98},
         {0.55, 0.5, 0.46},
         {0.35, 0.4, 0.45},
         {0.3, 0.4, 0.55},
         {0.85, 0.4, 0.3}},
        {{0.9, 0.84, 0.9},
         {0.78, 0.72, 0.8},
         {0.97, 0.94, 0.97},
         {0.45, 0.36, 0.33},
         {0.4, 0.3, 0.4},
         {0.45, 0.25, 0.35},
         {0.3, 0.6, 0.4}},
        {{0.85, 0.9, 0.8},
         {0.74, 0.8, 0.68},
         {0.96, 0.97, 0.93},
         {0.66, 0.52, 0.36},
         {0.35, 0.42, 0.3},
         {0.36, 0.45, 0.28},
         {0.75, 0.35, 0.5}},
        {{0.95, 0.9, 0.82},
         {0.86, 0.78, 0.68},
         {0.99, 0.97, 0.93},
         {0.4, 0.42, 0.48},
         {0.5, 0.36, 0.26},
         {0.6, 0.28, 0.22},
         {0.25, 0.5, 0.75}},
        {{0.86, 0.86, 0.9},
         {0.74, 0.74, 0.8},
         {0.96, 0.96, 0.98},
         {0.58, 0.46, 0.38},
         {0.3, 0.3, 0.4},
         {0.28, 0.3, 0.4},
         {0.9, 0.6, 0.2}},
        {{0.96, 0.88, 0.74},
         {0.88, 0.78, 0.62},
         {1.0, 0.97, 0.9},
         {0.5, 0.38, 0.3},
         {0.55, 0.35, 0.2},
         {0.42, 0.28, 0.2},
         {0.3, 0.55, 0.55}},
        {{0.82, 0.87, 0.93},
         {0.7, 0.75, 0.84},
         {0.95, 0.96, 0.99},
         {0.62, 0.58, 0.52},
         {0.3, 0.35, 0.5},
         {0.5, 0.3, 0.2},
         {0.9, 0.5, 0.3}},
    };
    return palettes[static_cast<unsigned>(room) % (sizeof palettes / sizeof palettes[0])];
}

Box zoneBox(const game::HotSpot& s) {
    return {s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1};
}
bool isAnywhere(const game::HotSpot& s) {
    return s.x1 == 0 && s.x2 == 0 && s.y1 == 0 && s.y2 == 0;
}

double overlapArea(const Box& a, const Box& b) {
    double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// One spot per zone, with every hint that zone has on this view.
struct Spot {
    Box zone;
    std::vector<std::string> hints;
    std::string label() const {
        std::string s;
        for (auto& h : hints)
            s += (s.empty() ? "" : " / ") + h;
        return s;
    }
};

std::vector<Spot> spotsOf(const game::AssetEntry& e, std::vector<std::string>& anywhere) {
    std::vector<Spot> spots;
    for (auto& s : e.spots) {
        if (isAnywhere(s)) {
            if (std::find(anywhere.begin(), anywhere.end(), s.hint) == anywhere.end())
                anywhere.push_back(s.hint);
            continue;
        }
        Box z = zoneBox(s);
        auto same = std::find_if(spots.begin(), spots.end(), [&](const Spot& o) {
            return o.zone.x == z.x && o.zone.y == z.y && o.zone.w == z.w && o.zone.h == z.h;
        });
        if (same == spots.end())
            spots.push_back({z, {s.hint}});
        else if (std::find(same->hints.begin(), same->hints.end(), s.hint) == same->hints.end())
            same->hints.push_back(s.hint);
    }
    return spots;
}

void drawShell(Canvas& c, const Palette& pal, Rng& rng) {
    const double l = -32, r = 352, t = -42, b = 360;
    c.polygon({{l, t}, {r, t}, {kWallR, kWallTop}, {kWallL, kWallTop}}, pal.ceiling);
    c.polygon({{l, t}, {kWallL, kWallTop}, {kWallL, kFloorY}, {l, b}}, pal.side);
    c.polygon({{r, t}, {r, b}, {kWallR, kFloorY}, {kWallR, kWallTop}}, pal.side);
    const Rgba wallTop = pal.wall.lighter(0.12);
    c.rect({kWallL, kWallTop, kWallR - kWallL, kFloorY - kWallTop},
           Paint::linear(wallTop, {0, kWallTop}, pal.wall, {0, kFloorY}));
    // Wallpaper stripes, faint.
    if (rng.pick(2)) {
        Paint stripe = Paint::linear(wallTop.darker(0.025), {0, kWallTop}, pal.wall.darker(0.025),
                                     {0, kFloorY});
        for (double x = kWallL + 18; x < kWallR; x += 36)
            c.rect({x, kWallTop, 12, kFloorY - kWallTop}, stripe);
    }
    c.polygon({{kWallL, kFloorY}, {kWallR, kFloorY}, {r, b}, {l, b}},
              Paint::linear(pal.floor.lighter(0.08), {0, kFloorY}, pal.floor.darker(0.08), {0, b}));
    // Floor boards run towards the back wall.
    for (int i = 0; i <= 10; ++i) {
        double bx = kWallL + (kWallR - kWallL) * i / 10.0;
        double fx = l + (r - l) * i / 10.0;
        c.line({bx, kFloorY}, {fx, b}, 1, pal.floor.darker(0.25).withAlpha(0.5));
    }
    c.rect({kWallL, kFloorY - 8, kWallR - kWallL, 8}, pal.trim);
    c.line({kWallL, kWallTop}, {kWallL, kFloorY}, 1.5, pal.side.darker(0.2));
    c.line({kWallR, kWallTop}, {kWallR, kFloorY}, 1.5, pal.side.darker(0.2));
    c.line({kWallL, kWallTop}, {kWallR, kWallTop}, 1.5, pal.ceiling.darker(0.15));
}

void drawDoor(Canvas& c, const Box& d, const Palette& pal, bool open) {
    double f = std::max(3.0, std::min(d.w, d.h) * 0.05);
    Box frame = d.inset(-f);
    frame.h -= f; // the frame stands on the floor line of the door
    c.rect({frame.x + 2, frame.y + 2, frame.w, frame.h}, Rgba{0, 0, 0, 0.2});
    c.rect(frame, pal.trim.darker(0.15));
    if (!open) {
        c.rect(d, Paint::linear(pal.door.lighter(0.1), {d.x, 0}, pal.door, {d.right(), 0}));
        Box top{d.x + d.w * 0.15, d.y + d.h * 0.08, d.w * 0.7, d.h * 0.36};
        Box low{d.x + d.w * 0.15, d.y + d.h * 0.52, d.w * 0.7, d.h * 0.4};
        for (auto& p : {top, low}) {
            c.rect(p, pal.door.darker(0.12));
            c.rect(p.inset(std::max(1.0, d.w * 0.03)), pal.door.lighter(0.05));
        }
        double kr = std::max(2.5, d.w * 0.05);
        c.circle(d.right() - d.w * 0.12, d.y + d.h * 0.5, kr, gold);
        c.circle(d.right() - d.w * 0.12 - kr * 0.3, d.y + d.h * 0.5 - kr * 0.3, kr * 0.35,
                 white.withAlpha(0.6));
        return;
    }
    // Open: daylight beyond, the leaf swung in on its left hinge, light on the floor.
    c.rect(d,
           Paint::linear(Rgba{1.0, 0.98, 0.85}, {0, d.y}, Rgba{0.72, 0.9, 1.0}, {0, d.bottom()}));
    c.polygon({{d.x, d.bottom() - d.h * 0.3},
               {d.x + d.w * 0.35, d.bottom() - d.h * 0.42},
               {d.right(), d.bottom() - d.h * 0.28},
               {d.right(), d.bottom()},
               {d.x, d.bottom()}},
              Rgba{0.45, 0.75, 0.4});
    c.circle(d.x + d.w * 0.7, d.y + d.h * 0.25, std::min(d.w, d.h) * 0.1, Rgba{1, 0.9, 0.4});
    c.polygon(
        {{d.x, d.y},
         {d.x + d.w * 0.3, d.y + d.h * 0.07},
         {d.x + d.w * 0.3, d.bottom() - d.h * 0.04},
         {d.x, d.bottom()}},
        Paint::linear(pal.door.darker(0.1), {d.x, 0}, pal.door.lighter(0.1), {d.x + d.w * 0.3, 0}));
    c.circle(d.x + d.w * 0.24, d.y + d.h * 0.52, std::max(2.0, d.w * 0.035), gold);
    c.polygon({{d.x, d.bottom()},
               {d.right(), d.bottom()},
               {d.right() + d.w * 0.45, 360},
               {d.x - d.w * 0.45, 360}},
              Rgba{1, 0.97, 0.8, 0.35});
    // An exit sign over the door.
    double sw = std::clamp(d.w * 0.45, 34.0, 70.0), sh = sw * 0.32;
    Box sign = Box::around(d.cx(), std::max(sh / 2 + 2, d.y - f - sh / 2 - 3), sw, sh);
    c.roundRect(sign, 2, Rgba{0.1, 0.6, 0.3});
    c.text("EXIT", sign.cx(), sign.cy(), sh * 0.7, white, Align::Centre, true);
}

// Furniture, each drawn into its box.
void picture(Canvas& c, const Box& b, Rng& rng, const Palette& pal) {
    c.rect(b, pal.trim.darker(0.1));
    Box in = b.inset(3);
    Rgba sky{0.6, 0.8, 0.95};
    c.rect(in, sky);
    double hill = rng.uniform(0.4, 0.6);
    c.polygon({{in.x, in.bottom()},
               {in.x, in.y + in.h * hill},
               {in.cx(), in.y + in.h * 0.55},
               {in.right(), in.y + in.h * (1.1 - hill)},
               {in.right(), in.bottom()}},
              Rgba{0.4, 0.65, 0.35});
    c.circle(in.x + in.w * rng.uniform(0.2, 0.8), in.y + in.h * 0.3, in.h * 0.14, yellow);
}

void window(Canvas& c, const Box& b, Rng&, const Palette& pal) {
    c.rect(b, white.darker(0.05));
    Box in = b.inset(3);
    c.rect(in, Paint::linear(Rgba{0.55, 0.78, 0.98}, {0, in.y}, Rgba{0.85, 0.93, 1.0},
                             {0, in.bottom()}));
    c.ellipse(in.x + in.w * 0.3, in.y + in.h * 0.35, in.w * 0.16, in.h * 0.1, white.withAlpha(0.9));
    c.rect({in.cx() - 1.5, in.y, 3, in.h}, white.darker(0.05));
    c.rect({in.x, in.cy() - 1.5, in.w, 3}, white.darker(0.05));
    c.rect({b.x - 4, b.bottom(), b.w + 8, 4}, pal.trim);
}

void clock(Canvas& c, const Box& b, Rng& rng, const Palette& pal) {
    double r = std::min(b.w, b.h) / 2;
    c.circle(b.cx(), b.cy(), r, pal.trim);
    c.circle(b.cx(), b.cy(), r * 0.85, white);
    for (int i = 0; i < 12; ++i) {
        double t = i * M_PI / 6;
        c.circle(b.cx() + r * 0.7 * std::cos(t), b.cy() + r * 0.7 * std::sin(t), r * 0.05, ink);
    }
    double h = rng.uniform(0, 2 * M_PI), m = rng.uniform(0, 2 * M_PI);
    c.line({b.cx(), b.cy()}, {b.cx() + r * 0.4 * std::cos(h), b.cy() + r * 0.4 * std::sin(h)},
           r * 0.1, ink);
    c.line({b.cx(), b.cy()}, {b.cx() + r * 0.62 * std::cos(m), b.cy() + r * 0.62 * std::sin(m)},
           r * 0.06, ink);
}

void shelf(Canvas& c, const Box& b, Rng& rng, const Palette& pal) {
    c.rect({b.x, b.bottom() - 4, b.w, 4}, pal.trim);
    double x = b.x + 3;
    while (x < b.right() - 8) {
        double w = rng.uniform(5, 9), h = rng.uniform(0.55, 0.95) * (b.h - 4);
        Rgba col{rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.7), rng.uniform(0.2, 0.8)};
        c.rect({x, b.bottom() - 4 - h, w, h}, col);
        x += w + 1;
        if (rng.pick(5) == 0)
            x += 8;
    }
}

void plant(Canvas& c, const Box& b, Rng& rng, const Palette&) {
    double potW = b.w * 0.55, potH = b.h * 0.3;
    double px = b.cx() - potW / 2, py = b.bottom() - potH;
    Rgba leaf = Rgba{0.2, rng.uniform(0.5, 0.7), 0.3};
    for (int i = 0; i < 7; ++i) {
        double a = -M_PI / 2 + (i - 3) * 0.32;
        Pt tip{b.cx() + std::cos(a) * b.h * 0.62, py + std::sin(a) * b.h * 0.62};
        c.polygon(turned(Canvas::ellipseContour((b.cx() + tip.x) / 2, (py + tip.y) / 2, b.h * 0.33,
                                                b.w * 0.09, 20),
                         {(b.cx() + tip.x) / 2, (py + tip.y) / 2}, a * 180 / M_PI),
                  i % 2 ? leaf : leaf.darker(0.15));
    }
    c.polygon(
        {{px, py}, {px + potW, py}, {px + potW * 0.85, b.bottom()}, {px + potW * 0.15, b.bottom()}},
        Rgba{0.75, 0.4, 0.25});
    c.rect({px - 2, py, potW + 4, potH * 0.2}, Rgba{0.65, 0.33, 0.2});
}

void lamp(Canvas& c, const Box& b, Rng&, const Palette& pal) {
    c.rect({b.cx() - 1.5, b.y + b.h * 0.3, 3, b.h * 0.66}, pal.trim.darker(0.2));
    c.ellipse(b.cx(), b.bottom() - 2, b.w * 0.25, 3, pal.trim.darker(0.2));
    c.polygon({{b.cx() - b.w * 0.18, b.y},
               {b.cx() + b.w * 0.18, b.y},
               {b.cx() + b.w * 0.38, b.y + b.h * 0.32},
               {b.cx() - b.w * 0.38, b.y + b.h * 0.32}},
              Rgba{0.98, 0.9, 0.65});
}

void cabinet(Canvas& c, const Box& b, Rng& rng, const Palette& pal) {
    Rgba col = pal.trim.lighter(rng.uniform(0.1, 0.35));
    c.rect(b, col);
    c.rect({b.x, b.y, b.w, 4}, col.darker(0.15));
    int drawers = 2 + rng.pick(2);
    for (int i = 0; i < drawers; ++i) {
        Box d{b.x + 3, b.y + 6 + i * (b.h - 9) / drawers, b.w - 6, (b.h - 9) / drawers - 3};
        c.rect(d, col.lighter(0.1));
        c.rect(Box::around(d.cx(), d.cy(), d.w * 0.25, 2.5), col.darker(0.35));
    }
}

void chair(Canvas& c, const Box& b, Rng& rng, const Palette&) {
    Rgba col{rng.uniform(0.3, 0.7), rng.uniform(0.25, 0.5), rng.uniform(0.2, 0.4)};
    c.rect({b.x + b.w * 0.15, b.y, b.w * 0.12, b.h}, col.darker(0.15));
    c.rect({b.x + b.w * 0.15, b.y + b.h * 0.5, b.w * 0.7, b.h * 0.1}, col);
    c.rect({b.x + b.w * 0.73, b.y + b.h * 0.5, b.w * 0.12, b.h * 0.5}, col.darker(0.15));
    c.rect({b.x + b.w * 0.15, b.y + b.h * 0.1, b.w * 0.12, b.h * 0.35}, col);
}

void rug(Canvas& c, const Box& b, Rng& rng, const Palette& pal) {
    Rgba col = pal.accent.mix(Rgba{rng.uniform(0.3, 0.9), 0.3, 0.3}, 0.3);
    c.ellipse(b.cx(), b.cy(), b.w / 2, b.h / 2, col.withAlpha(0.9));
    c.ellipse(b.cx(), b.cy(), b.w / 2 - 5, b.h / 2 - 4, col.lighter(0.25).withAlpha(0.9));
}

using Furnish = void (*)(Canvas&, const Box&, Rng&, const Palette&);

struct FurniturePlace {
    Box box;
    std::vector<Furnish> kinds;
};

void furnish(Canvas& c, int room, const Palette& pal, std::vector<Box>& taken) {
    // One clock at most (top centre), so that no room shows two different times.
    const std::vector<FurniturePlace> places = {
        {{26, 24, 62, 44}, {picture, window, shelf}},
        {{232, 24, 62, 44}, {picture, window, shelf}},
        {{140, 14, 40, 40}, {clock}},
        {{24, 96, 40, 40}, {picture}},
        {{254, 96, 40, 40}, {picture}},
        {{22, 200, 48, 72}, {plant, lamp, cabinet}},
        {{250, 200, 48, 72}, {plant, lamp, cabinet}},
        {{80, 226, 36, 46}, {chair, plant}},
        {{204, 226, 36, 46}, {chair, plant}},
        {{96, 292, 128, 40}, {rug}},
    };
    // Each place decides once per room whether it holds something and what, so that every
    // view shows the same furniture (a view whose things need the place leaves it bare).
    int placed = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const FurniturePlace& p = places[i];
        Rng rng("room " + std::to_string(room) + " place " + std::to_string(i));
        bool wanted = rng.pick(100) >= 35;
        Furnish kind = p.kinds[rng.pick(static_cast<int>(p.kinds.size()))];
        bool clear = std::none_of(taken.begin(), taken.end(),
                                  [&](const Box& t) { return t.inset(-6).overlaps(p.box); });
        if (!wanted || placed >= 4)
            continue;
        ++placed;
        if (!clear)
            continue;
        kind(c, p.box, rng, pal);
        taken.push_back(p.box);
    }
}

// Where a poster of the wanted size hangs: the free part of the wall (between the spots,
// the door and the other posters) that holds it best, the poster near its top.
// The poster that a free space of the wall holds: the wanted size, or a wider or taller one of
// about the same area where the space is short or narrow.
Box posterIn(const Box& space, double wantW, double wantH) {
    double h = std::min(space.h - 6, wantH * 1.1);
    double w = std::min(space.w - 6, std::max(wantW * 1.1, wantW * wantH / h));
    h = std::min(space.h - 6, std::max(h, wantW * wantH / w));
    return {space.cx() - w / 2, space.y + 3, w, h};
}

// The free space of the wall (between the obstacles) whose poster is the best: large enough,
// close to the wanted shape, high on the wall. Returns a score below 0 when none is free.
double bestSpace(double wantW, double wantH, const std::vector<Box>& obstacles, Box& out) {
    const Box wall{4, 4, 312, kFloorY - 8};
    std::vector<double> xs = {wall.x, wall.right()}, ys = {wall.y, wall.bottom()};
    for (auto& o : obstacles) {
        for (double x : {o.x, o.right()})
            if (x > wall.x && x < wall.right())
                xs.push_back(x);
        for (double y : {o.y, o.bottom()})
            if (y > wall.y && y < wall.bottom())
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double bestScore = -1;
    const double wantShape = wantW / wantH;
    for (std::size_t a = 0; a < xs.size(); ++a)
        for (std::size_t b = a + 1; b < xs.size(); ++b)
            for (std::size_t c = 0; c < ys.size(); ++c)
                for (std::size_t d = c + 1; d < ys.size(); ++d) {
                    Box r{xs[a], ys[c], xs[b] - xs[a], ys[d] - ys[c]};
                    if (r.w < 30 || r.h < 30 ||
                        std::any_of(obstacles.begin(), obstacles.end(),
                                    [&](const Box& o) { return overlapArea(r, o) > 0; }))
                        continue;
                    Box poster = posterIn(r, wantW, wantH);
                    double fit = std::min(1.0, poster.w * poster.h / (wantW * wantH));
                    double shape = poster.w / poster.h / wantShape;
                    shape = std::min(shape, 1 / shape);
                    double score = fit * (0.6 + 0.4 * shape) - r.y * 1e-4;
                    if (score > bestScore)
                        bestScore = score, out = poster;
                }
    return bestScore;
}

Box placePoster(double wantW, double wantH, const std::vector<Box>& obstacles, const Box& door) {
    Box best, freer;
    double score = bestSpace(wantW, wantH, obstacles, best);
    // A note may hang on the door when the wall has no better place.
    std::vector<Box> withoutDoor;
    for (auto& o : obstacles)
        if (o.x != door.x || o.y != door.y || o.w != door.w || o.h != door.h)
            withoutDoor.push_back(o);
    if (score < 0.75 && bestSpace(wantW, wantH, withoutDoor, freer) > score + 0.1)
        return freer;
    if (score < 0)
        return Box::around(160, 60, wantW, wantH);
    return best;
}

// The items a hint names ("take torch", "take charA charE", "use key").
std::vector<const game::AssetEntry*> itemsOfHint(const Picture& p, const std::string& hint,
                                                 bool& taking) {
    taking = hint.rfind("take ", 0) == 0;
    bool using_ = hint.rfind("use ", 0) == 0;
    std::vector<const game::AssetEntry*> out;
    if (!p.room || !(taking || using_))
        return out;
    std::istringstream names(hint.substr(taking ? 5 : 4));
    for (std::string name; names >> name;)
        if (auto it = p.room->itemsByName.find(name); it != p.room->itemsByName.end())
            out.push_back(it->second);
    return out;
}

// What a spot shows inside its frame, so the room reads without the labels: a panel box,
// the item to take, a target where an item is used, a hatch worth a look, a keypad, a drop
// arrow.
enum class ThingKind { None, Panel, Take, Use, Look, Keypad, Drop, Switch };

struct Thing {
    ThingKind kind = ThingKind::None;
    Box box;
    const game::AssetEntry* item = nullptr;
};

Thing thingOf(const Picture& p, const Spot& s, int order) {
    const Box& z = s.zone;
    Thing t;
    if (z.w * z.h > kWholeViewZoneArea)
        return t;
    const std::string& hint = s.hints.front();
    double m = std::min(z.w, z.h);
    double dy = z.h > 40 ? 4 : 0; // clear of the label on the top edge
    bool taking = false;
    if (hint == "panel" || hint == "number pad") {
        t.kind = hint == "panel" ? ThingKind::Panel : ThingKind::Keypad;
        t.box = Box::around(z.cx(), z.cy() + dy, std::min({z.w * 0.8, m * 1.1, 64.0}),
                            std::min(m * 0.7, 46.0));
    } else if (hint.rfind("drop", 0) == 0) {
        t.kind = ThingKind::Drop;
        t.box = Box::around(z.cx(), z.cy() + dy, std::min(m * 0.5, 40.0), std::min(m * 0.5, 40.0));
    } else if (auto items = itemsOfHint(p, hint, taking); !items.empty()) {
        // A thing in a narrow zone is still drawn large enough to be seen.
        double size = std::clamp(std::min(std::max(z.w, z.h) * 0.62, m * 1.1), 16.0, 46.0);
        t.kind = taking ? ThingKind::Take : ThingKind::Use;
        // Where one touch hands out several items in several zones, each zone shows one.
        t.item = items[static_cast<std::size_t>(order) % items.size()];
        t.box = Box::around(z.cx(), z.cy() + dy, size, size);
    } else if (hint == "look" && z.w >= 24 && z.h >= 24) {
        t.kind = ThingKind::Look;
        t.box = Box::around(z.cx(), z.cy() + dy, std::min(z.w * 0.55, 60.0),
                            std::min(z.h * 0.55, 44.0));
    } else if (hint == "look") { // too small for a hatch: a button on the wall
        t.kind = ThingKind::Switch;
        t.box = z;
    }
    return t;
}

// A place that needs an item, looking like what it needs: a lock for a key, a loose board
// for a chisel, a dark corner for a torch, screws for a screwdriver, a dry pot for water, a
// socket for a charger or a battery, an open sack's hole for a sack.
void drawNeed(Canvas& c, const Box& b, const std::string& item, bool onFloor) {
    auto has = [&](const char* w) { return item.find(w) != std::string::npos; };
    double m = std::min(b.w, b.h);
    if (has("h2") || has("o2")) { // an empty flask on its stand, for a gas
        m = std::max(b.w, b.h) * 1.2;
        Pt neck{b.cx(), b.cy() - m * 0.3};
        double r = m * 0.26;
        Pt bulb{b.cx(), b.cy() + m * 0.05};
        c.line({bulb.x - r * 1.1, bulb.y + r * 1.1}, {bulb.x + r * 1.1, bulb.y + r * 1.1},
               std::max(1.5, m * 0.05), darkSteel);
        c.rect(Box::around(neck.x, neck.y + r * 0.4, r * 0.55, r * 1.6),
               Rgba{0.85, 0.93, 1.0, 0.85});
        c.circle(bulb.x, bulb.y, r, Rgba{0.85, 0.93, 1.0, 0.85});
        c.strokeCircle(bulb.x, bulb.y, r, std::max(0.8, m * 0.025), steel.darker(0.2));
        c.circle(bulb.x - r * 0.35, bulb.y - r * 0.35, r * 0.18, white.withAlpha(0.8));
        return;
    }
    if (has("extinguisher") || has("estinguisher")) { // a fire to put out
        for (int i = 0; i < 3; ++i) {
            double x = b.cx() + (i - 1) * m * 0.22, h = m * (i == 1 ? 0.75 : 0.5);
            double base = b.cy() + m * 0.3;
            c.polygon({{x - m * 0.14, base}, {x, base - h}, {x + m * 0.14, base}}, orange);
            c.polygon({{x - m * 0.07, base}, {x, base - h * 0.55}, {x + m * 0.07, base}}, yellow);
        }
        return;
    }
    if (has("wrench")) { // a nut on a pipe, to be turned
        c.rect(Box::around(b.cx(), b.cy(), b.w * 0.9, m * 0.22), steel.darker(0.1));
        Contour nut;
        for (int i = 0; i < 6; ++i)
            nut.push_back({b.cx() + m * 0.24 * std::cos(i * M_PI / 3),
                           b.cy() + m * 0.24 * std::sin(i * M_PI / 3)});
        c.polygon(nut, darkSteel);
        c.circle(b.cx(), b.cy(), m * 0.09, steel.darker(0.4));
        return;
    }
    if (has("chicken")) { // an empty plate with its fork and knife
        c.ellipse(b.cx(), b.cy(), m * 0.36, m * 0.16, white.darker(0.06));
        c.ellipse(b.cx(), b.cy(), m * 0.24, m * 0.1, white);
        c.line({b.cx() - m * 0.46, b.cy() - m * 0.1}, {b.cx() - m * 0.46, b.cy() + m * 0.14},
               std::max(1.0, m * 0.04), steel.darker(0.2));
        c.line({b.cx() + m * 0.46, b.cy() - m * 0.1}, {b.cx() + m * 0.46, b.cy() + m * 0.14},
               std::max(1.0, m * 0.04), steel.darker(0.2));
        return;
    }
    if (has("knife")) { // a rope tied fast, to be cut
        c.line({b.x + b.w * 0.1, b.cy() - m * 0.1}, {b.right() - b.w * 0.1, b.cy() + m * 0.05},
               std::max(2.0, m * 0.08), Rgba{0.75, 0.6, 0.35});
        c.circle(b.cx(), b.cy() - m * 0.02, m * 0.1, Rgba{0.65, 0.5, 0.28});
        c.line({b.cx(), b.cy()}, {b.cx() - m * 0.08, b.cy() + m * 0.3}, std::max(1.5, m * 0.06),
               Rgba{0.75, 0.6, 0.35});
        return;
    }
    if (has("torch") || has("flashlight")) {
        for (int i = 6; i >= 1; --i)
            c.ellipse(b.cx(), b.cy(), b.w * 0.09 * i, b.h * 0.09 * i, Rgba{0.02, 0.02, 0.05, 0.16});
        return;
    }
    if (has("chisel")) {
        Box board = Box::around(b.cx(), b.cy(), b.w * 0.95, m * 0.4);
        c.polygon(turnedRect({board.cx(), board.cy()}, board.w, board.h, -4), wood);
        c.line({board.x + 4, board.cy()}, {board.right() - 4, board.cy() - 3}, 1, wood.darker(0.3));
        c.line({board.x + board.w * 0.2, board.y + board.h * 0.1},
               {board.x + board.w * 0.28, board.bottom()}, 1.4, ink.withAlpha(0.7));
        return;
    }
    if (has("screw")) {
        Box plate = Box::around(b.cx(), b.cy(), m * 0.7, m * 0.6);
        c.roundRect(plate, 3, steel);
        for (auto p :
             {Pt{plate.x + 5, plate.y + 5}, Pt{plate.right() - 5, plate.y + 5},
              Pt{plate.x + 5, plate.bottom() - 5}, Pt{plate.right() - 5, plate.bottom() - 5}}) {
            c.circle(p.x, p.y, 3, steel.darker(0.3));
            c.line({p.x - 2, p.y}, {p.x + 2, p.y}, 0.8, ink);
        }
        return;
    }
    if (has("water") || has("can") || has("sack")) { // a pot wanting soil, then water
        double w = m * 0.6;
        Box pot = Box::around(b.cx(), b.cy() + m * 0.15, w, w * 0.7);
        c.polygon({{pot.x, pot.y},
                   {pot.right(), pot.y},
                   {pot.right() - w * 0.12, pot.bottom()},
                   {pot.x + w * 0.12, pot.bottom()}},
                  Rgba{0.75, 0.4, 0.25});
        c.rect({pot.x - 2, pot.y, pot.w + 4, w * 0.12}, Rgba{0.65, 0.33, 0.2});
        c.line({pot.cx(), pot.y}, {pot.cx() - w * 0.1, pot.y - w * 0.45}, 1.5,
               Rgba{0.5, 0.45, 0.2});
        c.ellipse(pot.cx() - w * 0.18, pot.y - w * 0.42, w * 0.12, w * 0.05, Rgba{0.6, 0.55, 0.25});
        return;
    }
    if (has("piano") || has("keyboard")) { // a music stand with a sheet waiting to be played
        Pt foot{b.cx(), b.bottom() - m * 0.08};
        c.line(foot, {b.cx(), b.cy()}, std::max(1.5, m * 0.04), darkSteel);
        c.line({foot.x - m * 0.2, foot.y}, {foot.x + m * 0.2, foot.y}, std::max(1.5, m * 0.04),
               darkSteel);
        Box sheet = Box::around(b.cx(), b.cy() - m * 0.12, m * 0.55, m * 0.4);
        c.rect(sheet, paper);
        for (int i = 0; i < 4; ++i)
            c.line({sheet.x + 3, sheet.y + sheet.h * (0.25 + 0.17 * i)},
                   {sheet.right() - 3, sheet.y + sheet.h * (0.25 + 0.17 * i)}, 0.7,
                   ink.withAlpha(0.6));
        for (int i = 0; i < 3; ++i)
            c.circle(sheet.x + sheet.w * (0.3 + 0.2 * i),
                     sheet.y + sheet.h * (0.42 + 0.1 * (i % 2)), std::max(1.2, m * 0.025), ink);
        return;
    }
    if (has("charger") || has("battery") || has("cell") || has("plug")) {
        Box sock = Box::around(b.cx(), b.cy(), m * 0.5, m * 0.5);
        c.roundRect(sock, 4, white.darker(0.08));
        c.strokeRoundRect(sock, 4, 1, ink.withAlpha(0.4));
        c.rect(Box::around(sock.cx() - m * 0.08, sock.cy(), m * 0.04, m * 0.14), ink);
        c.rect(Box::around(sock.cx() + m * 0.08, sock.cy(), m * 0.04, m * 0.14), ink);
        return;
    }
    if (has("digging") || has("spade") || has("shovel") || has("seed")) {
        // A bed of earth in a wooden edging: untouched for the spade, dug into rows for seeds.
        Box bed = Box::around(b.cx(), b.cy() + m * 0.1, b.w * 3, m * 0.55);
        c.rect(bed.inset(-2), wood.darker(0.2));
        c.rect(bed, Rgba{0.42, 0.3, 0.2});
        if (has("seed"))
            for (int i = 1; i <= 3; ++i)
                c.line({bed.x + 4, bed.y + bed.h * i / 4}, {bed.right() - 4, bed.y + bed.h * i / 4},
                       std::max(1.2, bed.h * 0.08), Rgba{0.28, 0.19, 0.12});
        else
            for (int i = 0; i < 7; ++i)
                c.circle(bed.x + bed.w * (0.1 + 0.13 * i), bed.y + bed.h * (0.3 + 0.35 * (i % 2)),
                         std::max(1.0, bed.h * 0.07), Rgba{0.55, 0.42, 0.3});
        return;
    }
    if (has("wrench") || has("ranch")) { // a big nut bolting a plate shut
        Box plate = Box::around(b.cx(), b.cy(), m * 0.62, m * 0.5);
        c.roundRect(plate, 3, darkSteel);
        Contour nut;
        for (int i = 0; i < 6; ++i)
            nut.push_back({plate.cx() + m * 0.16 * std::cos(i * M_PI / 3),
                           plate.cy() + m * 0.16 * std::sin(i * M_PI / 3)});
        c.polygon(nut, steel);
        c.circle(plate.cx(), plate.cy(), m * 0.06, darkSteel.darker(0.3));
        return;
    }
    if (has("knife")) { // a cord tied across, to be cut
        c.line({b.x + b.w * 0.1, b.cy() - m * 0.12}, {b.right() - b.w * 0.1, b.cy() + m * 0.1},
               std::max(2.0, m * 0.06), Rgba{0.8, 0.7, 0.45});
        c.circle(b.cx(), b.cy(), m * 0.1, Rgba{0.7, 0.6, 0.35});
        return;
    }
    if (has("hammer")) { // cracked bricks: a weak spot of the wall
        Box patch = Box::around(b.cx(), b.cy(), m * 0.8, m * 0.6);
        for (int row = 0; row < 3; ++row)
            for (int k = -1; k < 3; ++k) {
                double bw = patch.w / 2, bh = patch.h / 3;
                Box brick{patch.x + k * bw + (row % 2) * bw / 2, patch.y + row * bh, bw - 1.5,
                          bh - 1.5};
                Box in{std::max(brick.x, patch.x), brick.y,
                       std::min(brick.right(), patch.right()) - std::max(brick.x, patch.x),
                       brick.h};
                if (in.w > 1)
                    c.rect(in, Rgba{0.7, 0.36, 0.26});
            }
        c.polyline({{patch.cx() - m * 0.05, patch.y},
                    {patch.cx() + m * 0.06, patch.cy() - m * 0.05},
                    {patch.cx() - m * 0.04, patch.cy() + m * 0.06},
                    {patch.cx() + m * 0.05, patch.bottom()}},
                   std::max(1.0, m * 0.025), ink);
        return;
    }
    if (has("towel")) { // a dark stain to be rubbed away
        c.ellipse(b.cx(), b.cy(), m * 0.4, m * 0.18, Rgba{0.2, 0.16, 0.1, 0.55});
        c.ellipse(b.cx() + m * 0.2, b.cy() - m * 0.05, m * 0.16, m * 0.1,
                  Rgba{0.2, 0.16, 0.1, 0.5});
        return;
    }
    if (has("shirt")) { // an empty hanger on a hook
        Pt hook{b.cx(), b.cy() - m * 0.25};
        c.circle(hook.x, hook.y - m * 0.05, m * 0.05, darkSteel);
        c.arc(hook.x, hook.y + m * 0.04, m * 0.06, 180, 450, std::max(1.0, m * 0.025), darkSteel);
        c.polyline({{hook.x - m * 0.32, hook.y + m * 0.28},
                    {hook.x, hook.y + m * 0.1},
                    {hook.x + m * 0.32, hook.y + m * 0.28},
                    {hook.x - m * 0.32, hook.y + m * 0.28}},
                   std::max(1.2, m * 0.03), wood.darker(0.2));
        return;
    }
    if (has("remote")) { // a television, dark until it is switched on
        Box tv = Box::around(b.cx(), b.cy(), m * 1.2, m * 0.75);
        c.roundRect(tv, 3, ink);
        c.rect(tv.inset(m * 0.05), Rgba{0.16, 0.2, 0.26});
        c.line({tv.x + tv.w * 0.2, tv.y + tv.h * 0.25}, {tv.x + tv.w * 0.35, tv.y + tv.h * 0.15},
               std::max(1.0, m * 0.03), white.withAlpha(0.25));
        return;
    }
    if (has("key")) {
        Box plate = Box::around(b.cx(), b.cy(), m * 0.3, m * 0.5);
        c.roundRect(plate, m * 0.08, gold.darker(0.15));
        c.circle(plate.cx(), plate.cy() - plate.h * 0.1, plate.w * 0.18, ink);
        c.polygon({{plate.cx() - plate.w * 0.1, plate.cy()},
                   {plate.cx() + plate.w * 0.1, plate.cy()},
                   {plate.cx() + plate.w * 0.16, plate.cy() + plate.h * 0.3},
                   {plate.cx() - plate.w * 0.16, plate.cy() + plate.h * 0.3}},
                  ink);
        return;
    }
    // Anything else: a hollow in the floor or a niche in the wall that it fits.
    Box hole = Box::around(b.cx(), b.cy(), m * 0.7, m * (onFloor ? 0.35 : 0.55));
    c.ellipse(hole.cx(), hole.cy(), hole.w / 2, hole.h / 2, Rgba{0.12, 0.1, 0.08, 0.55});
    c.ellipse(hole.cx(), hole.cy() + hole.h * 0.1, hole.w * 0.4, hole.h * 0.32,
              Rgba{0.05, 0.04, 0.03, 0.6});
}

void drawThing(Canvas& c, const Thing& t, const Spot& s) {
    const Box& b = t.box;
    switch (t.kind) {
    case ThingKind::None:
        return;
    case ThingKind::Panel:
    case ThingKind::Keypad:
        drawHousing(c, b, t.kind == ThingKind::Keypad);
        return;
    case ThingKind::Drop: // the zone's mark stands there (the room's clue)
        return;
    case ThingKind::Switch: {
        double m = std::min(b.w, b.h);
        Box plate = Box::around(b.cx(), b.cy(), std::max(m, 9.0), std::max(b.h, 12.0));
        c.roundRect({plate.x + 1, plate.y + 1.5, plate.w, plate.h}, 2, Rgba{0, 0, 0, 0.25});
        c.roundRect(plate, 2, white.darker(0.04));
        c.roundRect(Box::around(plate.cx(), plate.cy(), plate.w * 0.45, plate.h * 0.55), 1.5,
                    red.darker(0.1));
        return;
    }
    case ThingKind::Take: // lying where it is, with its shadow; on the wall, on a ledge
        if (s.zone.cy() < kFloorY - 20) {
            Box ledge{b.x - b.w * 0.2, b.bottom() - b.h * 0.06, b.w * 1.4,
                      std::max(3.0, b.h * 0.12)};
            c.rect({ledge.x + 1.5, ledge.y + 2, ledge.w, ledge.h}, Rgba{0, 0, 0, 0.22});
            c.rect(ledge, wood.darker(0.15));
        } else {
            c.ellipse(b.cx() + b.w * 0.06, b.bottom() - b.h * 0.08, b.w * 0.46, b.h * 0.12,
                      Rgba{0, 0, 0, 0.28});
        }
        drawItemThing(c, b, t.item->path);
        return;
    case ThingKind::Use:
        drawNeed(c, b, normalised(stemOf(t.item->path)), s.zone.cy() > kFloorY);
        return;
    case ThingKind::Look: {
        bool floor = s.zone.cy() > kFloorY;
        Rgba col = floor ? wood : Rgba{0.55, 0.6, 0.66};
        c.rect({b.x + 1.5, b.y + 2, b.w, b.h}, Rgba{0, 0, 0, 0.2});
        c.rect(b, col);
        c.rect(b.inset(std::max(1.5, b.h * 0.1)), col.lighter(0.15));
        if (floor) {
            c.line({b.x + 3, b.y + 3}, {b.right() - 3, b.bottom() - 3}, 2, col.darker(0.2));
            c.line({b.x + 3, b.bottom() - 3}, {b.right() - 3, b.y + 3}, 2, col.darker(0.2));
        } else {
            c.circle(b.right() - b.w * 0.15, b.cy(), std::max(1.5, b.h * 0.07), ink);
        }
        return;
    }
    }
}

// A drag-sort room's two zones: a mat on the floor each, with the mark of what unites the
// objects that belong there.
void drawSideMarks(Canvas& c, const std::vector<Spot>& spots, const Clue& clue) {
    for (auto& s : spots) {
        bool left = s.hints.front() == "drop left";
        if (!left && s.hints.front() != "drop right")
            continue;
        Box z = s.zone.inset(4);
        c.roundRect({z.x + 2, z.y + 3, z.w, z.h}, 8, Rgba{0, 0, 0, 0.22});
        c.roundRect(z, 8, left ? Rgba{0.55, 0.42, 0.3} : Rgba{0.35, 0.45, 0.5});
        c.roundRect(z.inset(4), 6, left ? Rgba{0.68, 0.55, 0.4} : Rgba{0.48, 0.58, 0.62});
        double m = std::min({z.w, z.h, 70.0}) * 0.7;
        drawIcon(c, Box::around(z.cx(), z.cy(), m, m), left ? clue.leftMark : clue.rightMark);
    }
}

// A door as it stands in a zone: across the zone, on the floor line, of a door's height.
Box standing(const Box& zone) {
    double h = std::clamp(kFloorY - zone.y, 120.0, 200.0);
    double w = std::clamp(zone.w, 60.0, h * 0.8);
    return {zone.cx() - w / 2, kFloorY - h, w, h};
}

// The room's one door: where its exit view's door zone is, else in the middle of the back
// wall; the same on every view of the room, standing on the floor.
Box chooseDoor(const Picture& p, const std::vector<Spot>& spots, bool open) {
    if (open)
        for (auto& s : spots)
            if (std::find(s.hints.begin(), s.hints.end(), "door") != s.hints.end())
                return standing(s.zone);
    return p.room && p.room->door ? standing(*p.room->door) : Box{112, 122, 96, 150};
}

} // namespace

void drawView(Canvas& c, const Picture& p) {
    const game::AssetEntry& e = *p.entry;
    const Palette pal = paletteOf(e.room);
    // One layout per room: every view draws its furniture from the room's own choices (a place
    // that a view needs for its things stays bare there).
    Rng rng("room " + std::to_string(e.room));
    // Content points: the view's centre lies at (160, 159).
    Shifted content(c, c.width() / 2 - 160, c.height() / 2 - 159);

    std::vector<std::string> anywhere;
    std::vector<Spot> spots = spotsOf(e, anywhere);
    bool open = e.exitView;
    const std::vector<Clue>& clues = e.clues;

    drawShell(c, pal, rng);
    Box door = chooseDoor(p, spots, open);
    bool doorSpot = std::any_of(spots.begin(), spots.end(),
                                [](const Spot& s) { return s.hints.front() == "door"; });
    for (auto& clue : clues) // the room says where the door stands
        if (clue.door && !(open && doorSpot))
            door = standing(boxOf(*clue.door));
    drawDoor(c, door, pal, open);

    std::vector<Box> taken;
    for (auto& s : spots)
        taken.push_back(s.zone);
    // The door with its frame and, when open, the sign above it.
    Box doorArea = door.inset(-6);
    if (open)
        doorArea = {doorArea.x, doorArea.y - 30, doorArea.w, doorArea.h + 30};
    taken.push_back(doorArea);
    // The home button's label box sits at the bottom centre of every room.
    taken.push_back({112, 330, 96, 30});

    // Posters keep clear of small spots and of what spots show; a large spot may lie over a
    // poster.
    std::vector<Thing> things;
    std::map<std::string, int> seen; // zones of the same hint so far
    for (auto& s : spots)
        things.push_back(thingOf(p, s, seen[s.hints.front()]++));
    // A lock that a key opens sits on the door where its spot meets the door.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Thing& t = things[i];
        const Box& z = spots[i].zone;
        double x0 = std::max(z.x, door.x), x1 = std::min(z.right(), door.right());
        double y0 = std::max(z.y, door.y), y1 = std::min(z.bottom(), door.bottom());
        bool onDoor = t.box.cx() > door.x && t.box.cx() < door.right() && t.box.cy() > door.y &&
                      t.box.cy() < door.bottom();
        if (t.kind == ThingKind::Use && !onDoor && x1 - x0 > 16 && y1 - y0 > 16 &&
            normalised(stemOf(t.item->path)).find("key") != std::string::npos)
            t.box = Box::around((x0 + x1) / 2, (y0 + y1) / 2, t.box.w, t.box.h);
    }
    std::vector<Box> obstacles;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Box& z = spots[i].zone;
        if (z.w * z.h < 0.16 * 320 * 360)
            obstacles.push_back(z.inset(-4));
        else if (things[i].kind != ThingKind::None)
            obstacles.push_back(things[i].box.inset(-4));
    }
    obstacles.push_back(doorArea);
    // Where a drag-sort room's objects land, the wall stays bare.
    if (std::any_of(spots.begin(), spots.end(),
                    [](const Spot& s) { return s.hints.front().rfind("drop", 0) == 0; })) {
        taken.push_back(kDropInRow);
        obstacles.push_back(kDropInRow);
    }

    // What the room places at given points: painted figures, things, a clock.
    for (auto& clue : clues) {
        if (clue.at) {
            taken.push_back(boxOf(*clue.at));
            obstacles.push_back(boxOf(*clue.at).inset(-4));
        }
        for (auto& pl : clue.places) {
            Box b = boxOf(pl.box);
            // What stands there replaces the spot's own sign of it, but for a panel or keypad.
            for (std::size_t i = 0; i < spots.size(); ++i)
                if (overlapArea(b, spots[i].zone) > 0 && things[i].kind != ThingKind::Panel &&
                    things[i].kind != ThingKind::Keypad)
                    things[i].kind = ThingKind::None;
            taken.push_back(b);
            obstacles.push_back(b.inset(-3));
        }
    }
    std::vector<std::pair<Box, const Clue*>> posters;
    for (auto& clue : clues) {
        if (clue.at || !hasFigure(clue))
            continue;
        double w = 0, h = 0;
        posterSize(clue, w, h);
        Box b = placePoster(w, h, obstacles, doorArea);
        obstacles.push_back(b.inset(-4));
        taken.push_back(b);
        posters.push_back({b, &clue});
    }
    if (p.room) // what other views of the room draw at their spots
        taken.insert(taken.end(), p.room->thingZones.begin(), p.room->thingZones.end());
    furnish(c, e.room, pal, taken);
    // A key used where the door stands turns in the door's own lock, under its knob.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Thing& t = things[i];
        const Box& z = spots[i].zone;
        if (t.kind != ThingKind::Use || open ||
            normalised(stemOf(t.item->path)).find("key") == std::string::npos ||
            overlapArea(z, door) < 0.5 * door.w * door.h)
            continue;
        double w = std::min(t.box.w, door.w * 0.5), h = std::min(t.box.h, door.h * 0.25);
        double x = std::min(door.right() - door.w * 0.12, z.right() - w * 0.2);
        t.box = Box::around(x, std::min(door.y + door.h * 0.6, z.bottom() - h * 0.5), w, h);
    }

    for (auto& clue : clues) {
        if (clue.at)
            drawClue(c, boxOf(*clue.at), clue, ink);
        if (clue.kind == ClueKind::Sides)
            drawSideMarks(c, spots, clue);
    }
    for (auto& [b, clue] : posters)
        drawCluePoster(c, b, *clue);
    for (std::size_t i = 0; i < spots.size(); ++i)
        drawThing(c, things[i], spots[i]);
    for (auto& clue : clues) // what stands at places lies over the spots' things
        for (auto& pl : clue.places)
            drawPlace(c, pl);
}

void drawBackdrop(Canvas& c, const Picture& p) {
    const Palette pal = paletteOf(p.entry->room);
    // Content points as on the views: the backdrop's centre lies at (160, 240).
    Shifted content(c, c.width() / 2 - 160, c.height() / 2 - 240);
    const double l = -80, r = 400, t = -120, b = 600;
    // The side walls go on beyond the views, the floor beneath them under the bar.
    c.rect({l, t, r - l, kFloorY - t}, pal.side);
    c.polygon({{l, kFloorY}, {r, kFloorY}, {r, b}, {l, b}},
              Paint::linear(pal.floor, {0, kFloorY}, pal.floor.darker(0.3), {0, b}));
    for (int i = -4; i <= 14; ++i) {
        double bx = kWallL + (kWallR - kWallL) * i / 10.0;
        double fx = -32 + 384 * i / 10.0;
        Pt at360{fx, 360};
        // The boards of the views' floor run on towards the player.
        Pt far{at360.x + (at360.x - bx) * (b - 360) / (360 - kFloorY), b};
        c.line(at360, far, 1.2, pal.floor.darker(0.35).withAlpha(0.55));
    }
    for (double y : {420.0, 500.0, 590.0})
        c.line({l, y}, {r, y}, 1, pal.floor.darker(0.3).withAlpha(0.35));
}

} // namespace assetgen
