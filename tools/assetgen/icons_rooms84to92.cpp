// Icons of the things rooms 84 to 92 show: the sorting rooms' tools, parts and sports gear
// with the marks of what unites them, a curtain, and the household places where the chain of
// room 89 uses its finds. Drawn in the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

void saw(Canvas& c, const std::string&) {
    Contour blade = {{30, 34}, {94, 50}, {94, 62}, {30, 70}};
    c.polygon(blade, steel);
    for (int i = 0; i < 8; ++i) { // teeth along the lower edge
        // The teeth follow the blade's lower edge, which rises 8 over 64 units, or about 1 for a
        // step of 7.8. The first starts at (32, 69.6), the last at (86.6, 62.6). A change to the
        // blade's slope needs a new step here.
        double x0 = 32 + i * 7.8, y0 = 69.6 - i * 1.0;
        c.polygon({{x0, y0}, {x0 + 7.8, y0 - 1}, {x0 + 3.6, y0 + 6}}, steel.darker(0.2));
    }
    // Painted after the blade to cover its blunt end, which reaches in to x 30 while the handle
    // ends at x 34.
    c.roundRect({6, 30, 28, 44}, 8, wood);
    c.roundRect({13, 40, 12, 22}, 5, cream.darker(0.3));
    c.circle(36, 44, 2.5, darkSteel);
    c.circle(36, 60, 2.5, darkSteel);
}

// Two long handles in rubber grips crossing at a riveted pivot, and short heavy jaws with
// ridges where they grip: a workshop tool, not a pair of tweezers.
void pliers(Canvas& c, const std::string&) {
    // Handles: steel from the pivot, then the grips, bowing outwards.
    c.polyline({{47, 44}, {38, 62}, {30, 78}}, 7, darkSteel);
    c.polyline({{53, 44}, {62, 62}, {70, 78}}, 7, steel.darker(0.1));
    // The grips are wider than the steel, 12 against 7, and start at y 60, above the steel's lower
    // end at y 78, so they wrap it.
    c.polyline({{38, 60}, {30, 76}, {24, 94}}, 12, red);
    c.polyline({{62, 60}, {70, 76}, {76, 94}}, 12, red.darker(0.1));
    for (double t : {0.3, 0.55, 0.8}) { // ridges on the grips
        // Points on the straight line between the grip's two ends, leaving out its bend: t = 0.3
        // gives (33.8, 70.2) on the left, where the bent grip's middle is at about x 32.9. The
        // ridges reach 5 to either side and so stay within the grip.
        Pt l{38 + (24 - 38) * t, 60 + (94 - 60) * t}, r{62 + (76 - 62) * t, 60 + (94 - 60) * t};
        c.line({l.x - 5, l.y}, {l.x + 5, l.y}, 1.5, red.darker(0.35));
        c.line({r.x - 5, r.y}, {r.x + 5, r.y}, 1.5, red.darker(0.35));
    }
    // Jaws: two heavy wedges meeting along the middle.
    c.polygon({{40, 42}, {41, 18}, {46, 6}, {50, 6}, {50, 42}}, darkSteel);
    c.polygon({{60, 42}, {59, 18}, {54, 6}, {50, 6}, {50, 42}}, steel);
    // Five ridges at y 12, 17, 22, 27 and 32, drawn across both jaws at once so that they line up
    // over the seam.
    for (int k = 0; k < 5; ++k)
        c.line({45.5, 12.0 + k * 5}, {54.5, 12.0 + k * 5}, 1.4, ink.withAlpha(0.6));
    c.line({50, 6}, {50, 36}, 1.2, ink.withAlpha(0.7));
    // The pivot.
    c.circle(50, 44, 10, darkSteel.darker(0.2));
    // The pivot's discs come last, since the handles start at y 44 and the jaws stop at y 42, and
    // those ends must be hidden.
    c.circle(50, 44, 6.5, steel.lighter(0.2));
    c.circle(50, 44, 2.5, darkSteel);
}

void spring(Canvas& c, const std::string&) {
    std::vector<Pt> coil;
    // A sine wave seen from the side stands for the coil: seven whole turns between x 26 and 74,
    // going down from y 12 to 88. Whole turns bring both ends back to x 50, under the end bars.
    // With 120 steps there are about 17 to a turn, enough to look round.
    for (int i = 0; i <= 120; ++i) {
        double t = i / 120.0;
        coil.push_back({50 + 24 * std::sin(t * 7 * 2 * M_PI), 12 + 76 * t});
    }
    c.polyline(coil, 5, darkSteel);
    c.line({34, 10}, {66, 10}, 5, darkSteel);
    c.line({34, 90}, {66, 90}, 5, darkSteel);
}

void toolbox(Canvas& c, const std::string&) {
    c.polyline({{34, 34}, {36, 20}, {64, 20}, {66, 34}}, 6, darkSteel);
    // The box hides the handle's feet, which end at y 34, two units below its top edge.
    c.roundRect({8, 32, 84, 56}, 6, red);
    c.rect({8, 48, 84, 5}, red.darker(0.3));
    c.roundRect({44, 44, 12, 12}, 2, steel);
}

void pocketWatch(Canvas& c, const std::string&) {
    c.strokeCircle(50, 14, 8, 4, gold.darker(0.1));
    c.rect({45, 18, 10, 8}, gold.darker(0.1));
    // The case covers the lower part of the stem, which reaches y 26 while the case begins at y
    // 22.
    c.circle(50, 58, 36, gold);
    c.circle(50, 58, 30, white);
    for (int h = 0; h < 12; ++h) {
        // Sine for x and minus cosine for y put hour 0 at the top and run clockwise, as y grows
        // downwards: h = 3 lands on (74, 58).
        double t = h * M_PI / 6;
        c.circle(50 + 24 * std::sin(t), 58 - 24 * std::cos(t), 1.8, ink);
    }
    // The long hand points straight up and the shorter one about 120 degrees clockwise from it, so
    // the watch shows four o'clock.
    c.line({50, 58}, {50, 38}, 3, ink);
    c.line({50, 58}, {64, 66}, 3, ink);
    c.circle(50, 58, 3, ink);
}

void skippingRope(Canvas& c, const std::string&) {
    std::vector<Pt> rope;
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0;
        // Half a sine wave hangs the rope from (22, 40) through (50, 86) to (78, 40). Both ends
        // lie inside the handles, which are painted afterwards and reach down to y 44.
        rope.push_back({22 + 56 * t, 40 + 46 * std::sin(t * M_PI)});
    }
    c.polyline(rope, 3.5, blue);
    c.roundRect({14, 10, 16, 34}, 6, orange);
    c.roundRect({70, 10, 16, 34}, 6, orange);
}

void football(Canvas& c, const std::string&) {
    c.circle(50, 50, 40, white);
    c.strokeCircle(50, 50, 40, 2.5, ink);
    // With radii 16 and 13 the five-pointed star is nearly a regular pentagon, whose edge
    // midpoints would lie at 16 * cos 36 = 12.9.
    c.polygon(star(50, 50, 16, 13, 5, -90), ink);
    for (int i = 0; i < 5; ++i) {
        // The angles start at -90 in steps of 72, as the star's corners do, so the seams leave
        // from those corners: the first goes from (50, 34) to (50, 12).
        double t = (-90 + 72 * i) * M_PI / 180;
        Pt from{50 + 16 * std::cos(t), 50 + 16 * std::sin(t)};
        Pt to{50 + 38 * std::cos(t), 50 + 38 * std::sin(t)};
        c.line(from, to, 2.5, ink);
        c.circle(to.x, to.y, 6, ink);
    }
}

void ruler(Canvas& c, const std::string&) {
    c.polygon(turnedRect({50, 50}, 96, 24, -30), yellow.darker(0.05));
    for (int i = 0; i < 11; ++i) {
        double t = -30 * M_PI / 180;
        double along = -42 + i * 8.4;
        Pt base{50 + along * std::cos(t) + 12 * std::sin(t),
                50 + along * std::sin(t) - 12 * -std::cos(t)};
        // Marks 0, 5 and 10 are long, the others half as long.
        double len = i % 5 == 0 ? 12 : 6;
        c.line(base, {base.x + len * std::sin(t), base.y - len * std::cos(t)}, 1.8, ink);
    }
}

void curtain(Canvas& c, const std::string&) {
    c.rect({4, 6, 92, 6}, brown);
    Rgba cloth{0.62, 0.18, 0.22};
    for (int i = 0; i < 5; ++i) {
        // Five folds of 18 fill x 6 to 96 at the top. At the foot they narrow to 14, and the (i -
        // 2) term spreads them from the middle: the first shifts 3 to the left, the last 3 to the
        // right.
        double x = 6 + i * 18;
        c.polygon(
            {{x, 12}, {x + 18, 12}, {x + 16 + (i - 2) * 1.5, 96}, {x + 2 + (i - 2) * 1.5, 96}},
            i % 2 ? cloth : cloth.lighter(0.15));
    }
    c.circle(50, 58, 4, gold);
}

void washingMachine(Canvas& c, const std::string&) {
    c.roundRect({14, 6, 72, 90}, 6, white.darker(0.06));
    c.strokeRoundRect({14, 6, 72, 90}, 6, 2, steel.darker(0.2));
    c.rect({14, 22, 72, 2}, steel.darker(0.2));
    c.circle(26, 14, 3, darkSteel);
    c.roundRect({56, 11, 22, 6}, 2, ink.lighter(0.3));
    c.circle(50, 58, 26, darkSteel);
    // Six units less in radius than the disc beneath, which leaves that much showing as the door's
    // rim.
    c.circle(50, 58, 20, Rgba{0.55, 0.75, 0.95});
    c.ellipse(44, 52, 8, 5, white.withAlpha(0.6));
}

void kitchenSink(Canvas& c, const std::string&) {
    c.rect({6, 44, 88, 50}, wood.lighter(0.2));
    c.rect({6, 40, 88, 8}, steel.lighter(0.2));
    // The basin lies over both worktop and cupboard, so it must follow them; the tap then stands
    // in front of its rim.
    c.roundRect({22, 42, 56, 16}, 4, darkSteel);
    c.line({50, 42}, {50, 18}, 5, steel.darker(0.1));
    c.line({50, 18}, {66, 18}, 5, steel.darker(0.1));
    c.line({66, 18}, {66, 28}, 5, steel.darker(0.1));
    c.rect({48, 62, 4, 14}, wood.darker(0.3));
}

void kitchenTable(Canvas& c, const std::string&) {
    c.ellipse(50, 44, 44, 12, Rgba{0.96, 0.96, 1});
    c.ellipse(50, 42, 42, 10, wood);
    c.rect({18, 48, 6, 46}, wood.darker(0.25));
    c.rect({76, 48, 6, 46}, wood.darker(0.25));
    // The cloth hides the front of the table top and the heads of the legs, so it is painted after
    // them.
    c.polygon({{10, 44}, {90, 44}, {86, 58}, {14, 58}}, Rgba{0.9, 0.3, 0.3});
    for (int i = 0; i < 5; ++i)
        c.rect({18 + i * 14.0, 44, 7, 14}, white.withAlpha(0.7));
}

void dustbin(Canvas& c, const std::string&) {
    c.polygon({{22, 28}, {78, 28}, {72, 94}, {28, 94}}, darkSteel.lighter(0.2));
    // The ribs are 11 apart at the top and 10 at the foot, following the taper. The factors are
    // written as doubles because braces refuse to narrow an int variable to a double.
    for (int i = 0; i < 4; ++i)
        c.line({34 + i * 11.0, 36}, {35 + i * 10.0, 86}, 2.5, darkSteel.darker(0.1));
    c.roundRect({16, 18, 68, 10}, 3, darkSteel);
    c.roundRect({42, 10, 16, 8}, 3, darkSteel);
}

// Planks nailed over something on the wall, their nails standing out for a hammer's claw.
void nailedBoard(Canvas& c, const std::string&) {
    c.rect({8, 14, 88, 76}, Rgba{0, 0, 0, 0.25});
    for (int i = 0; i < 3; ++i) {
        // Planks at y 10, 35 and 60, 24 high in steps of 25, leave a gap of one unit through which
        // the shadow shows.
        Box plank{4, 10 + i * 25.0, 92, 24};
        c.rect(plank, wood.lighter(i == 1 ? 0.1 : 0));
        c.line({8, plank.cy() + 2}, {92, plank.cy() - 1}, 1, wood.darker(0.3));
        for (double x : {12.0, 88.0}) {
            // The nails lean up and to the right from the plank's middle line; in the first plank
            // the left one goes from (12, 22) to its head at (16, 17).
            c.line({x, plank.cy()}, {x + 4, plank.cy() - 5}, 3, darkSteel);
            c.circle(x + 4, plank.cy() - 5, 3, steel);
        }
    }
}

void snookerTable(Canvas& c, const std::string&) {
    c.rect({12, 62, 8, 34}, brown.darker(0.2));
    c.rect({80, 62, 8, 34}, brown.darker(0.2));
    c.roundRect({2, 22, 96, 46}, 6, brown);
    c.roundRect({8, 27, 84, 36}, 3, Rgba{0.1, 0.5, 0.25});
    // Pockets at the corners and in the middle of the long sides; the middle ones sit one unit
    // further out, on the cloth's edge.
    for (auto p : {Pt{9, 28}, Pt{50, 27}, Pt{91, 28}, Pt{9, 62}, Pt{50, 63}, Pt{91, 62}})
        c.circle(p.x, p.y, 3, ink);
}

void cinemaSeat(Canvas& c, const std::string&) {
    Rgba plush{0.7, 0.12, 0.16};
    c.roundRect({22, 8, 56, 56}, 10, plush);
    c.roundRect({28, 14, 44, 44}, 8, plush.lighter(0.12));
    c.roundRect({14, 56, 72, 18}, 6, plush.darker(0.15));
    // The armrests overlap the ends of the seat cushion, so they come after it.
    c.rect({10, 40, 10, 40}, ink.lighter(0.3));
    c.rect({80, 40, 10, 40}, ink.lighter(0.3));
    c.rect({46, 74, 8, 20}, ink.lighter(0.3));
}

void screen(Canvas& c, const std::string&) {
    c.roundRect({4, 12, 92, 62}, 4, ink);
    c.rect({9, 17, 82, 52}, Rgba{0.12, 0.16, 0.22});
    c.polygon({{9, 17}, {40, 17}, {9, 48}}, white.withAlpha(0.08));
    c.rect({44, 74, 12, 12}, ink.lighter(0.2));
    c.rect({30, 86, 40, 5}, ink.lighter(0.2));
}

void pushButton(Canvas& c, const std::string&) {
    c.roundRect({14, 14, 72, 72}, 10, steel.darker(0.1));
    c.circle(50, 50, 26, darkSteel);
    // The cap's centre is 2 above that of its socket, so the dark rim shows 2 units at the top and
    // 6 at the bottom and the button looks raised.
    c.circle(50, 48, 22, Rgba{0.2, 0.65, 0.35});
    c.strokeCircle(50, 48, 10, 4, white.withAlpha(0.9));
    c.line({50, 34}, {50, 46}, 4, white.withAlpha(0.9));
}

void puddle(Canvas& c, const std::string&) {
    // The water is translucent, so the order of the pools and their overlaps show: where two
    // ellipses cross, the colour is deeper.
    Rgba water{0.45, 0.65, 0.85, 0.75};
    c.ellipse(48, 62, 42, 16, water);
    c.ellipse(76, 52, 16, 9, water);
    c.ellipse(24, 70, 14, 8, water);
    c.ellipse(40, 58, 16, 4, white.withAlpha(0.5));
    for (auto p : {Pt{20, 30}, Pt{60, 22}, Pt{84, 34}}) // drops still falling from above
        c.polygon({{p.x, p.y - 6}, {p.x + 4, p.y + 2}, {p.x, p.y + 5}, {p.x - 4, p.y + 2}}, water);
}

} // namespace

// The patterns list alternatives between bars, so one drawing can serve a numbered name and a
// plain word, as saw does for tool01 and saw.
std::vector<IconRule> rooms84to92Icons() {
    return {
        {"tool01|=saw", saw},
        {"tool02|pliers", pliers},
        {"part02|=spring", spring},
        {"toolbox", toolbox},
        {"pocketwatch", pocketWatch},
        {"exe02|skippingrope", skippingRope},
        {"football", football},
        {"ruler", ruler},
        {"curtain", curtain},
        {"washingmachine", washingMachine},
        {"kitchensink", kitchenSink},
        {"kitchentable", kitchenTable},
        {"dustbin", dustbin},
        {"nailedboard", nailedBoard},
        {"snookertable", snookerTable},
        {"cinemaseat", cinemaSeat},
        {"screenoff", screen},
        {"powerbutton", pushButton},
        {"puddle", puddle},
    };
}

} // namespace assetgen
