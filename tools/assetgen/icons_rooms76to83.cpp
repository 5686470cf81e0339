// Icons of the things of rooms 76 to 83, in the 0..100 unit square: gas bottles, an oil
// bottle, a roast chicken, a lightning bolt, a flame and a flame struck through, and the things
// whose names a note's pictures spell (rocket, ring, robot, rainbow).

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

// A gas bottle with its formula on the body, as such bottles carry it: hydrogen red-shouldered,
// oxygen white-shouldered.
void gasBottle(Canvas& c, const std::string& name) {
    // Finding "o2" anywhere in the name makes it oxygen; any other name falls back to the hydrogen
    // colours and formula.
    bool oxygen = name.find("o2") != std::string::npos;
    Rgba body = oxygen ? Rgba{0.2, 0.35, 0.75} : Rgba{0.55, 0.58, 0.62};
    Rgba shoulder = oxygen ? white.darker(0.05) : red;
    c.rect({44, 4, 12, 10}, darkSteel);
    c.rect({38, 8, 24, 4}, darkSteel.darker(0.2));
    c.roundRect({30, 14, 40, 82}, 14, body);
    c.roundRect({30, 14, 40, 22}, 14, shoulder);
    // Squares off the shoulder's rounded lower corners, which end at y 36, so the two colours meet
    // in a straight line.
    c.rect({30, 26, 40, 10}, shoulder);
    c.rect({34, 20, 5, 70}, white.withAlpha(0.25));
    c.roundRect({35, 48, 30, 24}, 3, white.darker(0.03));
    c.text(oxygen ? "O2" : "H2", 50, 60, 17, ink, Align::Centre, true);
}

void oilBottle(Canvas& c, const std::string&) {
    Rgba oil{0.85, 0.62, 0.1};
    c.rect({42, 6, 16, 10}, Rgba{0.15, 0.35, 0.15});
    c.polygon({{44, 16}, {56, 16}, {58, 30}, {72, 42}, {72, 94}, {28, 94}, {28, 42}, {42, 30}},
              oil.withAlpha(0.95));
    // The filled part starts at y 56. Its sides at x 28 and 72 match the bottle's only below y 42;
    // a higher level would stick out past the sloping shoulders.
    c.polygon({{28, 56}, {72, 56}, {72, 94}, {28, 94}}, oil.darker(0.15));
    c.rect({32, 36, 5, 54}, white.withAlpha(0.35));
    // The label: an olive branch.
    c.roundRect({34, 58, 32, 24}, 3, cream);
    c.line({40, 76}, {60, 64}, 2, Rgba{0.3, 0.45, 0.15});
    c.ellipse(46, 70, 5, 2.5, Rgba{0.35, 0.55, 0.2});
    c.ellipse(54, 66, 5, 2.5, Rgba{0.35, 0.55, 0.2});
    c.circle(57, 73, 3, Rgba{0.3, 0.4, 0.1});
}

void roastChicken(Canvas& c, const std::string&) {
    Rgba skin{0.85, 0.52, 0.2};
    c.ellipse(50, 84, 44, 10, white.darker(0.08)); // the plate
    c.ellipse(46, 62, 32, 22, skin);
    c.ellipse(40, 56, 16, 8, skin.lighter(0.3));
    // Two legs with their bones.
    for (double side : {-1.0, 1.0}) {
        // Mirrors one leg about x 50: the knees fall at x 28 and 72, and the right bone runs from
        // (72, 42) up to (80, 28).
        Pt knee{50 + side * 22, 46};
        c.ellipse(knee.x, knee.y + 6, 11, 13, skin.darker(0.1));
        c.line({knee.x, knee.y - 4}, {knee.x + side * 8, knee.y - 18}, 5, cream);
        c.circle(knee.x + side * 9, knee.y - 20, 4, cream);
    }
}

void lightningBolt(Canvas& c, const std::string&) {
    c.polygon({{58, 4}, {22, 56}, {46, 56}, {36, 96}, {78, 38}, {54, 38}, {66, 4}}, yellow);
    // Same corners as the fill, with the first repeated at the end: a polyline stays open, and
    // without that point the short top edge would have no outline. Change both lists together.
    c.polyline({{58, 4}, {22, 56}, {46, 56}, {36, 96}, {78, 38}, {54, 38}, {66, 4}, {58, 4}}, 3,
               orange.darker(0.2));
}

void flame(Canvas& c, const std::string&) {
    c.polygon(
        {{50, 4}, {72, 34}, {80, 62}, {70, 86}, {50, 96}, {30, 86}, {20, 62}, {30, 40}, {40, 50}},
        orange);
    c.polygon({{50, 36}, {64, 60}, {62, 82}, {50, 90}, {38, 82}, {36, 64}}, yellow);
}

// A flame struck through: what puts a fire out.
void noFire(Canvas& c, const std::string& name) {
    {
        // flame draws in its usual 0..100 numbers, and this box is what sets it inside the ring.
        // The braces end the life of inner before the ring and bar, whose numbers belong to the
        // outer square.
        UnitSquare inner(c, {22, 22, 56, 56});
        flame(c, name);
    }
    c.strokeCircle(50, 50, 40, 9, red);
    // The ends lie about 39.6 from the centre, on the ring of radius 40, so the bar joins it
    // without a gap.
    c.line({22, 22}, {78, 78}, 9, red);
}

void rocket(Canvas& c, const std::string&) {
    c.polygon({{50, 4}, {64, 24}, {64, 70}, {36, 70}, {36, 24}}, white.darker(0.06));
    c.polygon({{50, 4}, {64, 24}, {36, 24}}, red);
    c.circle(50, 38, 7, blue.lighter(0.3));
    c.strokeCircle(50, 38, 7, 2, darkSteel);
    c.polygon({{36, 52}, {20, 76}, {36, 70}}, red);
    c.polygon({{64, 52}, {80, 76}, {64, 70}}, red);
    c.polygon({{40, 70}, {60, 70}, {56, 90}, {50, 98}, {44, 90}}, orange);
    c.polygon({{45, 70}, {55, 70}, {50, 88}}, yellow);
}

void ring(Canvas& c, const std::string&) {
    c.strokeCircle(50, 62, 28, 8, gold);
    c.arc(50, 62, 28, 200, 280, 3, white.withAlpha(0.6));
    // The stone comes after the band because its point reaches y 42, below the band's top at y 34,
    // and has to hide it there.
    c.polygon({{38, 30}, {44, 20}, {56, 20}, {62, 30}, {50, 42}}, Rgba{0.75, 0.92, 1.0});
    c.polyline({{38, 30}, {62, 30}}, 1.5, Rgba{0.45, 0.65, 0.85});
    c.polyline({{44, 20}, {50, 42}, {56, 20}}, 1.2, Rgba{0.45, 0.65, 0.85});
}

void robot(Canvas& c, const std::string&) {
    Rgba metal = steel;
    c.line({50, 6}, {50, 16}, 3, darkSteel);
    c.circle(50, 6, 4, red);
    c.roundRect({30, 16, 40, 28}, 5, metal);
    c.circle(41, 29, 5, highlight);
    c.circle(59, 29, 5, highlight);
    c.rect({42, 37, 16, 3}, darkSteel);
    c.roundRect({26, 48, 48, 32}, 4, metal.darker(0.1));
    c.rect({40, 56, 20, 10}, darkSteel);
    c.line({26, 54}, {12, 70}, 6, metal.darker(0.2));
    c.line({74, 54}, {88, 70}, 6, metal.darker(0.2));
    c.rect({32, 80, 10, 16}, darkSteel);
    c.rect({58, 80, 10, 16}, darkSteel);
}

void rainbow(Canvas& c, const std::string&) {
    const Rgba bands[] = {red, orange, yellow, green, blue, Rgba{0.5, 0.2, 0.7}};
    // The radii run 44, 38, 32, 26, 20, 14. A width of 6.5 against a step of 6 makes neighbouring
    // bands overlap, so no background shows between them. The count must match the length of
    // bands.
    for (int i = 0; i < 6; ++i)
        c.arc(50, 78, 44 - i * 6, 180, 360, 6.5, bands[i]);
    // The clouds are painted last to hide the feet of the outer bands, which end at y 78.
    c.ellipse(18, 80, 14, 7, white.darker(0.04));
    c.ellipse(82, 80, 14, 7, white.darker(0.04));
}

} // namespace

// Pairs name patterns with drawing functions. These share one signature, so a function takes the
// name even when it ignores it; gasBottle needs it to tell its two gases apart.
std::vector<IconRule> rooms76to83Icons() {
    return {
        {"=h2|=o2", gasBottle},    {"=oil", oilBottle},
        {"chicken", roastChicken}, {"lightning|=bolt", lightningBolt},
        {"nofire", noFire},        {"=flame", flame},
        {"rocket", rocket},        {"=ring", ring},
        {"robot", robot},          {"rainbow", rainbow},
    };
}

} // namespace assetgen
