// Icons of the last rooms' things (a garden spade, a tiger, a sofa, an egg, a gravestone, a
// banner, a folded note), in the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

// A garden spade: a wooden shaft with a T-grip and a broad steel blade, lying slanted.
void gardenSpade(Canvas& c, const std::string&) {
    c.line({80, 10}, {48, 58}, 8, wood);
    c.line({80, 10}, {48, 58}, 3, wood.lighter(0.25));
    c.line({70, 6}, {90, 16}, 7, wood.darker(0.25));
    c.polygon({{38, 50}, {62, 66}, {46, 92}, {34, 94}, {20, 84}, {20, 72}}, steel);
    c.polygon({{38, 50}, {62, 66}, {58, 72}, {36, 57}}, darkSteel);
    c.line({28, 80}, {42, 62}, 2, white.withAlpha(0.6));
}

// A tiger lying down, seen from the side: orange with black stripes, a white muzzle.
void tiger(Canvas& c, const std::string&) {
    const Rgba fur{0.95, 0.55, 0.12};
    c.polyline({{16, 62}, {8, 50}, {10, 38}}, 5, fur); // the tail
    c.ellipse(44, 64, 32, 17, fur);                    // the body
    c.rect({22, 70, 9, 16}, fur);
    c.rect({54, 70, 9, 16}, fur);
    c.circle(76, 50, 17, fur); // the head
    c.circle(66, 36, 6, fur);
    c.circle(86, 36, 6, fur);
    c.circle(66, 36, 3, ink);
    c.circle(86, 36, 3, ink);
    c.ellipse(80, 58, 9, 7, white);
    c.circle(80, 54, 2.6, ink);
    c.circle(71, 47, 2.2, ink);
    c.circle(85, 47, 2.2, ink);
    for (double x : {26.0, 36.0, 46.0, 56.0})
        c.polygon({{x, 48}, {x + 5, 48}, {x + 2, 66}}, ink);
    for (double x : {9.0, 12.0})
        c.line({x - 2, 46 - (x - 9) * 2}, {x + 3, 46 - (x - 9) * 2}, 1.6, ink);
    c.polygon({{70, 36}, {74, 36}, {72, 42}}, ink);
    c.polygon({{80, 36}, {84, 36}, {82, 42}}, ink);
}

// A sofa: a back, two arms and a seat cushion.
void sofa(Canvas& c, const std::string&) {
    const Rgba cloth{0.32, 0.5, 0.62};
    c.roundRect({14, 34, 72, 34}, 8, cloth.darker(0.15));
    c.roundRect({6, 50, 16, 36}, 6, cloth);
    c.roundRect({78, 50, 16, 36}, 6, cloth);
    c.roundRect({20, 60, 60, 20}, 5, cloth.lighter(0.15));
    c.line({50, 62}, {50, 78}, 1.5, cloth.darker(0.25));
    c.rect({12, 86, 6, 8}, wood.darker(0.3));
    c.rect({82, 86, 6, 8}, wood.darker(0.3));
}

void egg(Canvas& c, const std::string&) {
    c.ellipse(52, 90, 24, 5, Rgba{0, 0, 0, 0.15});
    c.ellipse(50, 54, 26, 34, Rgba{0.96, 0.9, 0.78});
    c.ellipse(42, 40, 7, 11, white.withAlpha(0.7));
}

// A gravestone with a cross carved in it, standing in grass.
void gravestone(Canvas& c, const std::string&) {
    const Rgba stone{0.6, 0.62, 0.64};
    c.roundRect({24, 14, 52, 78}, 24, stone);
    c.rect({24, 40, 52, 52}, stone);
    c.roundRect({29, 19, 42, 70}, 20, stone.lighter(0.12));
    c.rect({47, 30, 6, 34}, stone.darker(0.35));
    c.rect({38, 38, 24, 6}, stone.darker(0.35));
    c.rect({10, 90, 80, 6}, green.darker(0.1));
    for (double x = 14; x < 90; x += 8)
        c.polygon({{x, 91}, {x + 3, 82}, {x + 5, 91}}, green);
}

// A cloth banner hung between two poles.
void banner(Canvas& c, const std::string&) {
    c.line({8, 8}, {8, 94}, 4, wood.darker(0.2));
    c.line({92, 8}, {92, 94}, 4, wood.darker(0.2));
    c.polygon({{8, 14}, {92, 14}, {92, 52}, {50, 60}, {8, 52}}, red);
}

// A note folded once, a few lines of writing on it ("lit them": the note of the last room).
void foldedNote(Canvas& c, const std::string&) {
    c.polygon({{16, 20}, {52, 14}, {54, 86}, {18, 90}}, paper.darker(0.06));
    c.polygon({{52, 14}, {86, 22}, {84, 92}, {54, 86}}, paper);
    for (int i = 0; i < 4; ++i) {
        c.line({24, 34.0 + i * 12}, {46, 31.0 + i * 12}, 2, ink.withAlpha(0.45));
        c.line({60, 32.0 + i * 12}, {78, 35.0 + i * 12}, 2, ink.withAlpha(0.45));
    }
}

} // namespace

std::vector<IconRule> lastRoomsIcons() {
    return {
        {"digging|gardenspade", gardenSpade},
        {"tiger", tiger},
        {"sofa|couch", sofa},
        {"=egg|eggs", egg},
        {"gravestone|tombstone|grave", gravestone},
        {"banner", banner},
        {"litthem", foldedNote},
    };
}

} // namespace assetgen
