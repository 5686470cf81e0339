// Icons of food, drinks and materials, in the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

// The two circles form the lobed top, and the ellipse fills the notch between them at the bottom.
void apple(Canvas& c, const std::string&) {
    c.circle(38, 56, 28, red);
    c.circle(62, 56, 28, red);
    c.ellipse(50, 70, 30, 22, red);
    c.circle(40, 46, 8, white.withAlpha(0.35));
    c.line({50, 34}, {54, 16}, 5, brown);
    c.ellipse(66, 20, 12, 6, green);
}

// Two arcs between the same angles, the lower one deeper. At the middle, where sin is 1, they lie
// at y 76 and y 56, so the fruit is 20 thick there and thinner towards the tips.
void banana(Canvas& c, const std::string&) {
    Contour outer, inner;
    for (int i = 0; i <= 24; ++i) {
        double t = M_PI * (0.15 + 0.7 * i / 24.0);
        outer.push_back({50 - 44 * std::cos(t), 20 + 56 * std::sin(t)});
    }
    // Runs backwards so that the joined contour goes once round the shape; in forward order the
    // polygon would cross itself.
    for (int i = 24; i >= 0; --i) {
        double t = M_PI * (0.15 + 0.7 * i / 24.0);
        inner.push_back({50 - 40 * std::cos(t), 20 + 36 * std::sin(t)});
    }
    Contour band = outer;
    band.insert(band.end(), inner.begin(), inner.end());
    c.polygon(band, yellow);
    c.circle(10, 40, 4, brown);
    c.circle(90, 40, 4, brown);
}

// Also the base for bottles and spirit, so a change of its outline or label shows in those icons
// too. Only "oil" in the name changes the glass colour.
void bottle(Canvas& c, const std::string& name) {
    Rgba glass =
        name.find("oil") != std::string::npos ? Rgba{0.85, 0.7, 0.15} : Rgba{0.2, 0.6, 0.35};
    c.rect({42, 6, 16, 8}, ink.lighter(0.3));
    c.polygon({{43, 14}, {57, 14}, {58, 30}, {70, 42}, {70, 94}, {30, 94}, {30, 42}, {42, 30}},
              glass);
    c.rect({30, 54, 40, 22}, paper);
    c.rect({36, 60, 28, 3}, ink.withAlpha(0.4));
    c.rect({36, 67, 20, 3}, ink.withAlpha(0.4));
    c.rect({34, 44, 5, 44}, white.withAlpha(0.3));
}

void bottles(Canvas& c, const std::string& n) {
    Canvas::State s = c.state();
    c.translate(-18, 6);
    c.zoom(0.85);
    bottle(c, n);
    // Back to the saved state before the second bottle is placed; otherwise its shift and scale
    // would add to those of the first.
    c.restore(s);
    c.translate(22, 6);
    c.zoom(0.85);
    // The fixed name "oil" makes this bottle yellow whatever the icon's own name is, so the pair
    // normally differs in colour.
    bottle(c, "oil");
    c.restore(s);
}

// The straw comes first, so that the nearly opaque glass covers its lower part. It ends at y 40,
// just above the drink's surface at y 44.
void juice(Canvas& c, const std::string&) {
    c.line({56, 6}, {48, 40}, 5, red);
    c.polygon({{22, 22}, {78, 22}, {70, 94}, {30, 94}}, Rgba{0.85, 0.93, 1.0, 0.9});
    c.polygon({{26, 44}, {74, 44}, {70, 90}, {31, 90}}, orange);
    c.circle(62, 26, 10, Rgba{1, 0.8, 0.2});
    c.rect({30, 48, 6, 36}, white.withAlpha(0.35));
}

void tomato(Canvas& c, const std::string&) {
    c.ellipse(50, 56, 40, 34, red);
    c.polygon(star(50, 26, 18, 6, 5), green);
    c.circle(36, 46, 7, white.withAlpha(0.3));
}

void olive(Canvas& c, const std::string&) {
    c.line({30, 20}, {64, 10}, 3, brown);
    c.ellipse(42, 56, 20, 28, Rgba{0.4, 0.5, 0.15});
    c.ellipse(68, 40, 16, 22, Rgba{0.35, 0.45, 0.12});
    c.circle(44, 44, 5, red.withAlpha(0.8));
}

void coffee(Canvas& c, const std::string&) {
    c.polyline({{38, 10}, {44, 20}, {38, 30}}, 3, steel);
    c.polyline({{56, 10}, {62, 20}, {56, 30}}, 3, steel);
    // Drawn before the cup, whose side then hides the inner part of the ring and leaves a handle.
    c.strokeCircle(80, 60, 12, 6, white.darker(0.05));
    c.polygon({{16, 36}, {80, 36}, {74, 88}, {22, 88}}, white.darker(0.05));
    c.ellipse(48, 38, 32, 5, brown.darker(0.3));
    c.ellipse(48, 92, 40, 5, steel);
}

void salt(Canvas& c, const std::string&) {
    c.roundRect({28, 30, 44, 62}, 10, white.darker(0.05));
    // The cap overlaps the body by 4 units, from y 30 to 34, so no gap shows between the rounded
    // shapes.
    c.roundRect({30, 10, 40, 24}, 10, steel);
    for (int i = 0; i < 3; ++i)
        c.circle(40.0 + i * 10, 20, 2, ink);
    c.text("SALT", 50, 62, 12, ink, Align::Centre, true);
}

void ice(Canvas& c, const std::string&) {
    Rgba cube{0.72, 0.9, 1.0, 0.95};
    c.roundRect({12, 42, 40, 40}, 6, cube);
    c.roundRect({48, 30, 40, 40}, 6, cube.darker(0.08));
    // Drawn last because this cube sits on top of the other two and overlaps both.
    c.roundRect({28, 12, 36, 36}, 6, cube.lighter(0.3));
    c.line({18, 48}, {30, 48}, 3, white);
}

void waterDrop(Canvas& c, const std::string& name) {
    bool oil = name.find("oil") != std::string::npos;
    Rgba col = oil ? Rgba{0.85, 0.65, 0.1} : Rgba{0.2, 0.55, 0.95};
    c.circle(50, 62, 28, col);
    // The triangle's base lies at y 48, where the circle is about 24 wide on either side of the
    // centre, so the edges meet without a step.
    c.polygon({{50, 6}, {74, 48}, {26, 48}}, col);
    c.circle(40, 60, 7, white.withAlpha(0.5));
}

void liquid(Canvas& c, const std::string& name) {
    // The last character picks the variant, so "liquid 2" and "liquid 02" both give the second
    // colour. The empty test must come first, as back() on an empty string is undefined.
    bool second = !name.empty() && name.back() == '2';
    Rgba col = second ? Rgba{0.6, 0.3, 0.8} : Rgba{0.2, 0.6, 0.95};
    c.rect({36, 8, 28, 10}, Rgba{0.85, 0.93, 1.0, 0.9});
    c.polygon({{38, 16}, {62, 16}, {62, 40}, {86, 90}, {14, 90}, {38, 40}},
              Rgba{0.85, 0.93, 1.0, 0.9});
    // The sides follow the flask's: at y 64 the glass reaches x 73.5 and the liquid 74.
    c.polygon({{26, 64}, {74, 64}, {86, 90}, {14, 90}}, col);
    c.circle(50, 74, 3, white.withAlpha(0.7));
}

// Three faces that share the corner (48, 50). The top is lightest and the right side darkest,
// which makes the block look solid. A final 2 in the name picks the second colour, as in liquid.
void solid(Canvas& c, const std::string& name) {
    bool second = !name.empty() && name.back() == '2';
    Rgba col = second ? Rgba{0.75, 0.45, 0.3} : Rgba{0.6, 0.62, 0.66};
    c.polygon({{20, 36}, {56, 22}, {84, 36}, {48, 50}}, col.lighter(0.3));
    c.polygon({{20, 36}, {48, 50}, {48, 88}, {20, 74}}, col);
    c.polygon({{48, 50}, {84, 36}, {84, 74}, {48, 88}}, col.darker(0.2));
}

void fruitBasket(Canvas& c, const std::string&) {
    c.circle(34, 46, 14, red);
    c.circle(58, 42, 14, orange);
    c.circle(46, 34, 12, green);
    // Comes after the fruit, to hide their lower parts so that they seem to lie inside.
    c.polygon({{10, 50}, {90, 50}, {78, 90}, {22, 90}}, wood);
    c.line({16, 64}, {84, 64}, 3, wood.darker(0.25));
    c.line({20, 76}, {80, 76}, 3, wood.darker(0.25));
}

// A seed packet: a flower on its front and a crimped top. No seeds are shown, so that the
// packet gives no count of its own.
void seeds(Canvas& c, const std::string&) {
    c.roundRect({22, 10, 56, 80}, 4, Rgba{0.9, 0.85, 0.6});
    c.rect({22, 10, 56, 8}, Rgba{0.8, 0.72, 0.45});
    for (int i = 0; i < 7; ++i) // the crimped seal along the top
        c.line({26.0 + i * 8, 11}, {26.0 + i * 8, 17}, 1.5, Rgba{0.65, 0.57, 0.35});
    c.circle(50, 40, 14, Rgba{0.95, 0.4, 0.5});
    c.circle(50, 40, 5, yellow);
    c.line({50, 54}, {50, 80}, 3, green);
    c.ellipse(42, 68, 7, 3, green);
    c.ellipse(58, 64, 7, 3, green);
}

void spirit(Canvas& c, const std::string& n) {
    bottle(c, n);
    // The same rectangle as the label in bottle, so it covers the paper and its lines completely;
    // the two must be changed together.
    c.rect({30, 54, 40, 22}, Rgba{0.6, 0.15, 0.2});
}

void cotton(Canvas& c, const std::string&) {
    c.line({50, 60}, {50, 94}, 5, brown);
    c.polygon(star(50, 58, 22, 10, 5, 90), brown.lighter(0.1));
    for (auto p : {Pt{38, 38}, Pt{62, 38}, Pt{50, 26}, Pt{42, 50}, Pt{58, 50}})
        c.circle(p.x, p.y, 15, white.darker(0.03));
}

// Outlined, so that it reads on pale paper as well as on the dark bar.
void bone(Canvas& c, const std::string&) {
    const Rgba edge{0.55, 0.5, 0.4};
    // The whole outline is drawn before any of the fill, so no edge colour lands on the pale
    // shape. The line is 20 wide against 14 and the knobs have radius 13 against 10, which leaves
    // 3 units of outline in both cases.
    c.line({26, 74}, {74, 26}, 20, edge);
    for (auto p : {Pt{18, 74}, Pt{26, 82}, Pt{74, 18}, Pt{82, 26}})
        c.circle(p.x, p.y, 13, edge);
    c.line({26, 74}, {74, 26}, 14, paper);
    for (auto p : {Pt{18, 74}, Pt{26, 82}, Pt{74, 18}, Pt{82, 26}})
        c.circle(p.x, p.y, 10, paper);
}

} // namespace

// Order matters within the list: "bottles" contains "bottle" and must come before it, and "water
// bottle" is a bottle because that rule precedes "water". "=ice" is a whole word so that "dice"
// does not become ice, and "=oil" likewise keeps "soil" out. "icecube" stands before the rule with
// "cube", which would otherwise take it.
std::vector<IconRule> foodIcons() {
    return {
        {"fruitbasket|basket", fruitBasket},
        {"apple", apple},
        {"banana", banana},
        {"bottles", bottles},
        {"bottle|wine", bottle},
        {"juice|glass", juice},
        {"tomato", tomato},
        {"olive", olive},
        {"coffee|cup|mug|tea", coffee},
        {"salt|sugar", salt},
        {"=ice|icecube", ice},
        {"liquid", liquid},
        {"solid|brick|stone|cube", solid},
        {"water|=oil|drop", waterDrop},
        {"seed", seeds},
        {"spirit|alcohol", spirit},
        {"cotton", cotton},
        {"bone", bone},
    };
}

} // namespace assetgen
