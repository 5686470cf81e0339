// Icons of the things rooms 67 to 75 show: the four pieces of a picture puzzle of a nail and
// the finished puzzle, the pictures whose first letters spell a word (umbrella, moon, mouse,
// egg), a no-flash sign, a fire, a stapler, a locked cabinet and a television showing the
// power symbol. In the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

const Rgba kPuzzleSky{0.62, 0.8, 0.94};

// The part of box `b` that lies inside `clip` (empty when they do not meet).
Box within(const Box& b, const Box& clip) {
    double x0 = std::max(b.x, clip.x), y0 = std::max(b.y, clip.y);
    double x1 = std::min(b.right(), clip.right()), y1 = std::min(b.bottom(), clip.bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// The puzzle's picture, a nail standing upright, as far as it lies inside `part` of the whole
// picture (0..100 both ways), drawn at `part`'s place in the unit square scaled by `k`.
void nailPicture(Canvas& c, const Box& part, Pt at, double k) {
    auto place = [&](const Box& b) {
        return Box{at.x + (b.x - part.x) * k, at.y + (b.y - part.y) * k, b.w * k, b.h * k};
    };
    auto fill = [&](const Box& b, const Rgba& col) {
        Box in = within(b, part);
        if (in.w > 0 && in.h > 0)
            c.rect(place(in), col);
    };
    fill({0, 0, 100, 100}, kPuzzleSky);
    fill({28, 12, 44, 10}, darkSteel); // the head
    fill({44, 22, 12, 58}, steel);     // the shank
    fill({44, 22, 4, 58}, steel.lighter(0.35));
    if (part.y >= 50) { // the point, in two halves that meet where the pieces do
        auto pt = [&](double x, double y) {
            return Pt{at.x + (x - part.x) * k, at.y + (y - part.y) * k};
        };
        if (part.x < 50)
            c.polygon({pt(44, 80), pt(50, 80), pt(50, 94)}, steel.lighter(0.2));
        else
            c.polygon({pt(50, 80), pt(56, 80), pt(50, 94)}, steel.darker(0.1));
    }
}

// A jigsaw piece: the quarter `k` (1 top left, 2 top right, 3 bottom left, 4 bottom right) of
// the nail picture, with a knob on each edge that meets another piece.
void puzzlePiece(Canvas& c, const std::string& name) {
    int k = 1;
    for (char ch : name)
        if (ch >= '1' && ch <= '4')
            k = ch - '0';
    bool right = k == 2 || k == 4, low = k >= 3;
    Box part{right ? 50.0 : 0.0, low ? 50.0 : 0.0, 50, 50};
    const Box body{16, 16, 68, 68};
    c.rect({body.x + 2, body.y + 3, body.w, body.h}, Rgba{0, 0, 0, 0.25});
    c.rect(body.inset(-2.5), ink.withAlpha(0.55));
    nailPicture(c, part, {body.x, body.y}, body.w / 50);
    // Knobs on the inner edges, in the colour of the picture at that edge.
    double kx = right ? body.x - 7 : body.right() + 7;
    double ky = low ? body.y - 7 : body.bottom() + 7;
    c.circle(kx, body.cy(), 9.5, ink.withAlpha(0.55));
    c.circle(kx, body.cy(), 7.5, kPuzzleSky);
    c.circle(body.cx(), ky, 9.5, ink.withAlpha(0.55));
    c.circle(body.cx(), ky, 7.5, kPuzzleSky);
}

// The finished puzzle: four pieces joined into the picture of the nail.
void finishedPuzzle(Canvas& c, const std::string&) {
    const Box whole{10, 10, 80, 80};
    c.rect({whole.x + 2, whole.y + 3, whole.w, whole.h}, Rgba{0, 0, 0, 0.25});
    nailPicture(c, {0, 0, 100, 100}, {whole.x, whole.y}, whole.w / 100);
    Rgba seam = ink.withAlpha(0.45);
    c.line({whole.cx(), whole.y}, {whole.cx(), whole.bottom()}, 1.2, seam);
    c.line({whole.x, whole.cy()}, {whole.right(), whole.cy()}, 1.2, seam);
    c.strokeRoundRect(whole, 1, 2, ink.withAlpha(0.6));
}

void umbrella(Canvas& c, const std::string&) {
    Contour canopy;
    for (int i = 0; i <= 24; ++i) {
        double t = M_PI + M_PI * i / 24;
        canopy.push_back({50 + 44 * std::cos(t), 50 + 36 * std::sin(t)});
    }
    for (int i = 4; i >= 0; --i) // the scalloped rim
        canopy.push_back({6 + 88 * i / 4.0, 50.0 - (i % 2 ? 0 : 4)});
    c.polygon(canopy, red);
    c.polygon({{50, 14}, {36, 50}, {64, 50}}, red.lighter(0.25));
    c.line({50, 10}, {50, 6}, 3, ink);
    c.line({50, 50}, {50, 84}, 3.5, ink);
    c.arc(42, 84, 8, 0, 180, 3.5, ink);
}

void moon(Canvas& c, const std::string&) {
    c.circle(50, 50, 40, Rgba{0.15, 0.18, 0.35});
    c.circle(46, 50, 30, Rgba{0.98, 0.92, 0.6});
    c.circle(60, 42, 26, Rgba{0.15, 0.18, 0.35});
    c.circle(76, 24, 2.5, white);
    c.circle(70, 72, 2, white);
}

void mouse(Canvas& c, const std::string&) {
    Rgba fur{0.62, 0.62, 0.66};
    c.polyline({{18, 70}, {8, 62}, {6, 48}, {14, 40}}, 3, Rgba{0.9, 0.6, 0.65});
    c.ellipse(44, 66, 30, 20, fur);
    c.polygon({{60, 52}, {92, 70}, {62, 82}}, fur);
    c.circle(60, 44, 13, fur.darker(0.1));
    c.circle(60, 44, 8, Rgba{0.95, 0.7, 0.75});
    c.circle(78, 64, 3, ink);
    c.circle(92, 70, 3.5, Rgba{0.9, 0.5, 0.55});
}

void egg(Canvas& c, const std::string&) {
    Contour shell;
    for (int i = 0; i < 48; ++i) {
        double t = 2 * M_PI * i / 48;
        double ry = std::sin(t) < 0 ? 42 : 32; // pointed above, round below
        shell.push_back({50 + 30 * std::cos(t), 60 + ry * std::sin(t)});
    }
    c.ellipse(52, 93, 26, 4, Rgba{0, 0, 0, 0.18});
    c.polygon(shell, Rgba{0.72, 0.52, 0.34});
    c.polygon(shell, Rgba{0.72, 0.52, 0.34});
    c.ellipse(40, 42, 6, 10, Rgba{0.9, 0.78, 0.64});
}

// A camera with its flash lit, crossed out in a red ring: photographs with a flash are not
// wanted here.
void noFlash(Canvas& c, const std::string&) {
    c.circle(50, 50, 46, white);
    c.roundRect({22, 38, 56, 36}, 5, ink);
    c.rect({30, 32, 14, 8}, ink);
    c.circle(52, 56, 11, steel);
    c.circle(52, 56, 6, ink.lighter(0.2));
    c.polygon({{66, 14}, {58, 28}, {65, 28}, {60, 40}, {74, 24}, {67, 24}, {72, 14}}, yellow);
    c.strokeCircle(50, 50, 42, 8, red);
    c.line({22, 78}, {78, 22}, 8, red);
}

void fire(Canvas& c, const std::string&) {
    c.polygon(turnedRect({50, 86}, 70, 10, 12), brown);
    c.polygon(turnedRect({50, 86}, 70, 10, -12), brown.darker(0.15));
    c.polygon(
        {{20, 80}, {24, 52}, {34, 62}, {38, 26}, {50, 46}, {58, 8}, {68, 44}, {74, 34}, {80, 80}},
        orange);
    c.polygon({{32, 80}, {36, 60}, {44, 66}, {50, 36}, {58, 62}, {64, 54}, {68, 80}}, yellow);
    c.polygon({{42, 80}, {46, 68}, {50, 72}, {54, 62}, {58, 80}}, white.mix(yellow, 0.4));
}

void stapler(Canvas& c, const std::string&) {
    c.roundRect({10, 70, 82, 14}, 5, ink.lighter(0.2));                             // the base
    c.polygon({{14, 58}, {86, 50}, {92, 58}, {90, 66}, {16, 70}}, red.darker(0.1)); // the arm
    c.polygon({{14, 58}, {86, 50}, {88, 54}, {16, 62}}, red.lighter(0.25));
    c.circle(18, 66, 5, steel);
    c.rect({80, 66, 8, 4}, steel); // a staple under the nose
}

// A wall cabinet, shut and locked.
void lockedCabinet(Canvas& c, const std::string&) {
    c.rect({24, 6, 56, 92}, Rgba{0, 0, 0, 0.2});
    c.rect({20, 4, 56, 92}, Rgba{0.5, 0.34, 0.2});
    c.rect({25, 9, 46, 82}, Rgba{0.62, 0.44, 0.27});
    c.line({48, 9}, {48, 91}, 1.5, Rgba{0.4, 0.26, 0.15});
    c.roundRect({51, 44, 9, 16}, 2, gold.darker(0.15));
    c.circle(55.5, 49, 2, ink);
    c.rect({54.5, 50, 2, 6}, ink);
}

// A television switched on, its screen showing the power symbol large.
void powerSymbol(Canvas& c, const std::string&) {
    const Rgba glow{0.3, 0.9, 0.4};
    c.rect({46, 82, 8, 8}, ink);
    c.roundRect({30, 88, 40, 5}, 2, ink);
    c.roundRect({2, 12, 96, 72}, 5, ink);
    c.rect({7, 17, 86, 62}, Rgba{0.1, 0.2, 0.3});
    c.arc(50, 50, 20, -55, 235, 6, glow);
    c.line({50, 24}, {50, 48}, 6, glow);
}

} // namespace

std::vector<IconRule> puzzlePieceIcons() {
    return {
        {"=p", puzzlePiece}, // the pieces p_1 .. p_4
        {"=puzzle", finishedPuzzle},
    };
}

std::vector<IconRule> rooms67to75Icons() {
    return {
        {"=umbrella", umbrella},     {"=moon", moon},
        {"=mouse", mouse},           {"=egg", egg},
        {"noflash|=flash", noFlash}, {"=fire|campfire", fire},
        {"stapler", stapler},        {"=cabinet", lockedCabinet},
        {"=power", powerSymbol},
    };
}

} // namespace assetgen
