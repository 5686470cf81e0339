// Icons of plants, animals and the room fan, in the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

// The trunk is drawn first and starts at y 56, inside the crown, so the foliage covers its upper
// end.
void tree(Canvas& c, const std::string&) {
    c.polygon({{44, 56}, {56, 56}, {60, 94}, {40, 94}}, brown);
    c.circle(50, 32, 24, green.darker(0.1));
    c.circle(30, 48, 18, green);
    c.circle(70, 48, 18, green);
    c.circle(50, 54, 18, green.lighter(0.1));
}

// The body shared by dove and sparrow, which differ in colours and beak. The beak starts at x 84,
// inside the head's edge at x 86, so it joins without a gap; beakDown lowers its tip from y 40 to
// 44.
void bird(Canvas& c, const Rgba& body, const Rgba& wing, bool beakDown) {
    c.ellipse(46, 58, 30, 20, body);
    c.circle(72, 40, 14, body);
    c.polygon({{18, 54}, {2, 44}, {6, 66}}, body.darker(0.1));
    c.polygon({{30, 52}, {58, 50}, {40, 26}}, wing);
    c.circle(76, 37, 3, ink);
    c.polygon(beakDown ? Contour{{84, 40}, {96, 44}, {84, 47}}
                       : Contour{{84, 38}, {96, 40}, {84, 44}},
              orange);
    c.line({44, 76}, {40, 90}, 3, orange.darker(0.2));
    c.line({54, 76}, {56, 90}, 3, orange.darker(0.2));
}

void dove(Canvas& c, const std::string&) {
    bird(c, white.darker(0.04), Rgba{0.82, 0.86, 0.92}, false);
    // Starts close to the tip of the raised beak at (96, 40); moving the beak in bird means moving
    // this too.
    c.line({92, 42}, {98, 30}, 3, green); // an olive twig
}

void sparrow(Canvas& c, const std::string&) {
    bird(c, Rgba{0.62, 0.45, 0.3}, Rgba{0.42, 0.28, 0.16}, true);
}

void rabbit(Canvas& c, const std::string&) {
    Rgba fur{0.85, 0.82, 0.78};
    // The ears come before the head, which covers their lower ends.
    c.ellipse(40, 16, 7, 20, fur);
    c.ellipse(58, 16, 7, 20, fur);
    c.ellipse(40, 16, 3, 14, Rgba{0.95, 0.7, 0.75});
    c.ellipse(58, 16, 3, 14, Rgba{0.95, 0.7, 0.75});
    c.ellipse(50, 72, 32, 24, fur);
    c.circle(50, 44, 18, fur);
    c.circle(84, 78, 8, white);
    c.circle(43, 42, 3, ink);
    c.circle(57, 42, 3, ink);
    c.circle(50, 50, 3, Rgba{0.9, 0.5, 0.55});
}

void snake(Canvas& c, const std::string&) {
    std::vector<Pt> body;
    for (int i = 0; i <= 30; ++i) {
        double t = i / 30.0;
        // Three half waves from x 10 to 80. The sine is 0 at the end, so the body stops at (80,
        // 60), beneath the head drawn over it.
        body.push_back({10 + 70 * t, 60 + 18 * std::sin(t * 3 * M_PI)});
    }
    c.polyline(body, 12, green);
    c.polyline(body, 4, yellow.withAlpha(0.6));
    c.ellipse(84, 56, 12, 9, green.darker(0.1));
    c.circle(87, 53, 2.5, ink);
    c.polyline({{95, 58}, {100, 60}, {98, 64}}, 1.6, red);
}

void flower(Canvas& c, const std::string&) {
    c.line({50, 50}, {50, 94}, 5, green);
    c.ellipse(38, 76, 10, 5, green);
    for (int i = 0; i < 6; ++i) {
        double t = i * M_PI / 3;
        // The petals' centres are 16 apart and their radius is 11, so neighbours overlap. They
        // reach to 5 units from the middle, and the yellow disc of radius 9 closes that hole.
        c.circle(50 + 16 * std::cos(t), 34 + 16 * std::sin(t), 11, Rgba{0.95, 0.45, 0.6});
    }
    c.circle(50, 34, 9, yellow);
}

void leaf(Canvas& c, const std::string&) {
    c.polygon(turned(Canvas::ellipseContour(50, 50, 38, 18, 40), {50, 50}, -40), green);
    // The lower end lies about 39.6 from the centre, just beyond the leaf's half-length of 38, and
    // so shows as a short stalk.
    c.line({22, 78}, {76, 24}, 3, green.darker(0.3));
}

void fish(Canvas& c, const std::string&) {
    c.ellipse(44, 50, 30, 18, orange);
    c.polygon({{70, 50}, {94, 32}, {94, 68}}, orange.darker(0.1));
    c.circle(30, 46, 3, ink);
}

// The fan of four blades whose top blade alone is red, so each eighth of a turn differs.
void fanIcon(Canvas& c, const std::string&) {
    for (int i = 0; i < 4; ++i) {
        // The blade points up and starts at the centre it is turned about, so the four meet there
        // and the hub drawn afterwards hides the joint.
        Contour blade = {{50, 50}, {38, 20}, {44, 6}, {56, 6}, {62, 20}};
        c.polygon(turned(blade, {50, 50}, i * 90.0), i == 0 ? red : Rgba{0.55, 0.68, 0.8});
    }
    c.circle(50, 50, 10, ink.lighter(0.2));
    c.circle(50, 50, 4, steel);
}

} // namespace

// "=fan" is a whole word, so "infant" does not match, and "fanwings" covers the joined spelling.
// These rules are tried before the food ones: an "apple tree" that no earlier list takes is a
// tree, not an apple.
std::vector<IconRule> livingIcons() {
    return {
        {"=fan|fanwings|propeller", fanIcon},
        {"tree|plant", tree},
        {"dove|pigeon", dove},
        {"sparrow|bird", sparrow},
        {"rabbit|bunny", rabbit},
        {"snake", snake},
        {"flower|rose", flower},
        {"leaf", leaf},
        {"fish", fish},
    };
}

} // namespace assetgen
