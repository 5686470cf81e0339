// Icons of tools, devices and household things, in the 0..100 unit square.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <cmath>
#include <tuple>

namespace assetgen {

namespace {

using namespace colour;

// A plain, case-sensitive search: the word counts wherever it stands, even inside a longer one.
// Short words such as "on" therefore match easily.
bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

void chisel(Canvas& c, const std::string&) {
    c.line({18, 82}, {46, 54}, 17, wood);
    c.line({20, 80}, {44, 56}, 5, wood.lighter(0.25));
    // The collar overlaps the end of the handle and the root of the blade, hiding both joins.
    c.line({45, 55}, {52, 48}, 19, darkSteel);
    c.polygon({{49, 44}, {56, 51}, {88, 19}, {90, 10}, {81, 12}}, steel);
    c.line({56, 47}, {84, 19}, 2, white.withAlpha(0.7));
}

void torch(Canvas& c, const std::string&) {
    // The beam goes first so that the torch's head covers its narrow end.
    c.polygon({{62, 30}, {98, 2}, {98, 58}}, highlight.withAlpha(0.45));
    c.polygon(turnedRect({40, 58}, 52, 20, -40), darkSteel);
    c.polygon(turnedRect({40, 58}, 52, 8, -40), darkSteel.lighter(0.25));
    // The same turn of -40 as the body, but 32 across instead of 20, makes the wider head.
    c.polygon(turnedRect({64, 38}, 16, 32, -40), black.lighter(0.25));
    c.ellipse(70, 32, 8, 8, highlight);
    c.circle(38, 60, 4, red);
}

void key(Canvas& c, const std::string& name) {
    // The name picks the variant: "silver" gives steel, anything else gold, and "chain" adds a
    // ring and link. The two tests are independent, so a silver key can have a chain.
    Rgba metal = has(name, "silver") ? steel : gold;
    if (has(name, "chain")) {
        c.strokeCircle(22, 22, 14, 4, darkSteel);
        c.line({30, 32}, {38, 40}, 4, darkSteel);
    }
    c.strokeCircle(34, 42, 16, 9, metal);
    // The shaft starts about 15.6 from the bow's centre, practically on its ring of radius 16, so
    // the hole in the bow stays open.
    c.line({45, 53}, {86, 90}, 9, metal);
    c.line({70, 76}, {62, 84}, 8, metal);
    c.line({80, 85}, {73, 93}, 8, metal);
    c.line({44, 50}, {84, 86}, 2, white.withAlpha(0.6));
}

void battery(Canvas& c, const std::string& name) {
    // Draws one cell around the given centre line, so that a single battery and a pair share the
    // same drawing.
    auto cell = [&](double cx) {
        c.rect({cx - 5, 10, 10, 8}, darkSteel);
        c.roundRect({cx - 16, 16, 32, 76}, 5, ink.lighter(0.15));
        c.roundRect({cx - 16, 16, 32, 22}, 5, Rgba{0.95, 0.65, 0.1});
        // Squares off the lower corners of the coloured cap, which ends at y 38 as this strip
        // does.
        c.rect({cx - 16, 30, 32, 8}, Rgba{0.95, 0.65, 0.1});
        c.rect({cx - 8, 26, 16, 3}, ink);
        // The upright of the plus sign; both its strokes are centred on y 27.5, so they have to
        // move together.
        c.rect({cx - 1.5, 19.5, 3, 16}, ink);
        c.rect({cx - 8, 78, 16, 3}, white);
    };
    // Cells are 32 wide, so centres at 32 and 68 fill x 16 to 48 and 52 to 84, with a gap of 4
    // between them.
    if (has(name, "cell")) {
        cell(32);
        cell(68);
    } else {
        cell(50);
    }
}

void piano(Canvas& c, const std::string&) {
    c.roundRect({4, 22, 92, 62}, 8, Rgba{0.85, 0.2, 0.25});
    // Battery compartment, lid open and empty.
    c.roundRect({60, 28, 30, 18}, 2, ink);
    c.rect({62, 30, 26, 14}, ink.lighter(0.1));
    c.polygon({{60, 28}, {90, 28}, {94, 20}, {64, 20}}, Rgba{0.7, 0.15, 0.2});
    c.circle(12, 36, 5, yellow);
    c.circle(26, 36, 5, Rgba{0.3, 0.8, 0.95});
    c.rect({10, 50, 80, 30}, white);
    // Seven dividers make eight white keys of 10 units; taking off 0.6 centres the 1.2 wide line
    // on the join.
    for (int i = 1; i < 8; ++i)
        c.rect({10 + i * 10 - 0.6, 50, 1.2, 30}, ink);
    // Black keys sit over the joins, with 3 and 7 left out to give the piano's groups of two and
    // three. Join 1 is at x 20, so its key covers 17 to 23.
    for (int i : {1, 2, 4, 5, 6})
        c.rect({10.0 + i * 10 - 3, 50, 6, 17}, ink);
}

void speaker(Canvas& c, const std::string&) {
    c.roundRect({18, 6, 64, 88}, 8, ink.lighter(0.2));
    c.circle(50, 30, 12, darkSteel);
    c.circle(50, 30, 5, ink);
    c.circle(50, 66, 20, darkSteel);
    c.circle(50, 66, 9, ink);
}

void hearingAid(Canvas& c, const std::string&) {
    c.polyline({{66, 30}, {78, 42}, {80, 60}, {72, 78}}, 5, Rgba{0.6, 0.6, 0.65});
    // The shell follows the tube so that it covers the tube's upper end at (66, 30).
    c.polygon(
        {{30, 16}, {52, 10}, {68, 22}, {66, 50}, {52, 80}, {36, 90}, {24, 80}, {32, 56}, {22, 34}},
        Rgba{0.93, 0.78, 0.66});
    c.circle(46, 30, 6, Rgba{0.75, 0.6, 0.5});
    c.circle(72, 82, 6, Rgba{0.93, 0.78, 0.66});
}

void pen(Canvas& c, const std::string&) {
    c.line({22, 78}, {76, 24}, 14, blue);
    c.polygon({{16, 74}, {26, 84}, {8, 92}}, Rgba{0.9, 0.85, 0.75});
    // Shares the point (8, 92) with the nib beneath; moving one tip means moving the other.
    c.polygon({{10, 88}, {13, 85}, {8, 92}}, ink);
    c.line({70, 22}, {56, 36}, 4, steel);
    c.circle(80, 20, 7, blue.darker(0.3));
}

void pencil(Canvas& c, const std::string&) {
    c.line({24, 76}, {78, 22}, 15, yellow);
    c.line({74, 26}, {84, 16}, 15, Rgba{0.95, 0.6, 0.65});
    // Bare wood first, then the lead over its end; both triangles meet in the point (8, 92).
    c.polygon({{17, 72}, {28, 83}, {8, 92}}, Rgba{0.93, 0.8, 0.6});
    c.polygon({{11, 86}, {14, 89}, {8, 92}}, ink);
}

void hammer(Canvas& c, const std::string&) {
    c.line({30, 88}, {56, 38}, 12, wood);
    c.polygon(turnedRect({58, 30}, 56, 20, 28), darkSteel);
    // The striking face has the head's own turn and sits about 27 units from its centre, close to
    // the head's half length of 28, which puts it at the end.
    c.polygon(turnedRect({34, 18}, 8, 20, 28), darkSteel.darker(0.2));
}

void wrench(Canvas& c, const std::string&) {
    c.line({24, 80}, {64, 40}, 14, steel);
    // The head is a full disc. The jaw is painted on it and not cut out, so it stays dark whatever
    // lies behind the icon.
    c.circle(72, 30, 18, steel);
    // The jaw's opening, as a dark notch.
    c.polygon(turnedRect({80, 22}, 12, 24, 45), ink.withAlpha(0.85));
    c.circle(24, 80, 8, darkSteel);
}

void screwdriver(Canvas& c, const std::string&) {
    c.line({20, 80}, {44, 56}, 18, red);
    c.line({44, 56}, {84, 16}, 6, steel);
    c.line({82, 18}, {90, 10}, 3, darkSteel);
}

void knife(Canvas& c, const std::string&) {
    c.line({16, 84}, {40, 60}, 12, ink.lighter(0.2));
    c.polygon({{38, 56}, {46, 64}, {90, 16}, {80, 14}}, steel);
}

void fork(Canvas& c, const std::string&) {
    c.line({22, 86}, {56, 44}, 8, steel);
    // Four parallel tines, each moved by (4, 4) from the one before: the first runs from (46, 38)
    // to (68, 10), the last from (58, 50) to (80, 22).
    for (int i = 0; i < 4; ++i)
        c.line({50.0 + i * 4 - 4, 42.0 + i * 4 - 4}, {72.0 + i * 4 - 4, 14.0 + i * 4 - 4}, 3,
               steel);
}

void spoon(Canvas& c, const std::string&) {
    c.line({22, 86}, {56, 46}, 8, steel);
    // The bowl turns about its own centre by 40 degrees, the lean of the handle (34 across for 40
    // up), so the two stay in line.
    c.polygon(turned(Canvas::ellipseContour(68, 30, 12, 20, 40), {68, 30}, 40), steel);
}

void ladle(Canvas& c, const std::string&) {
    c.line({70, 10}, {56, 60}, 7, steel);
    c.circle(46, 70, 20, steel);
    // The inner disc is smaller and 6 units higher, which leaves a thick steel edge below and
    // makes the bowl look hollow.
    c.circle(46, 64, 16, darkSteel);
}

void utensils(Canvas& c, const std::string& name) {
    // Only the last character counts, and the name must not be empty, since back() needs one. A
    // name that does not end in a digit gets 0.
    int k = name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
    // The digit is taken modulo 4: "utensil07" gives 3, the knife, while "utensil10" gives 0 and
    // so the fork. The helpers are the single icons themselves, so changing one changes it here
    // too.
    switch (k % 4) { // two that scoop, two that cut and pick
    case 1:
        spoon(c, name);
        break;
    case 2:
        ladle(c, name);
        break;
    case 3:
        knife(c, name);
        break;
    default:
        fork(c, name);
        break;
    }
}

void feather(Canvas& c, const std::string&) {
    c.polygon(turned(Canvas::ellipseContour(52, 46, 15, 38, 40), {52, 46}, 30),
              Rgba{0.92, 0.93, 0.96});
    c.line({28, 90}, {70, 14}, 2.5, Rgba{0.55, 0.55, 0.6});
    // The barbs step by (5, -9), the same slope as the quill's 42 across for 76 up, so they keep
    // along it from bottom to top.
    for (int i = 0; i < 6; ++i)
        c.line({40.0 + i * 5, 66.0 - i * 9}, {56.0 + i * 5, 70.0 - i * 9}, 1,
               Rgba{0.7, 0.72, 0.78});
}

void pawPrint(Canvas& c, const std::string&) {
    const Rgba pad{0.35, 0.25, 0.2};
    c.ellipse(50, 64, 20, 16, pad);
    // The toes are placed evenly about x 50. The first entry names its type and the bare braces
    // after it are read as the same type, so whichever entry stands first must spell it out.
    for (auto [x, y] : {std::pair{26.0, 40.0}, {40.0, 26.0}, {60.0, 26.0}, {74.0, 40.0}})
        c.ellipse(x, y, 8, 10, pad);
}

// A tuft of grass on a strip of earth: what lives on the ground.
void grass(Canvas& c, const std::string&) {
    c.ellipse(50, 82, 42, 9, Rgba{0.45, 0.32, 0.2});
    const Rgba blade{0.3, 0.62, 0.25};
    // A blade is 10 wide at its foot on y 82 and ends in a point at x + lean: the last one stands
    // on x 75 to 85 with its tip at (92, 50). Negative leans on the left and positive ones on the
    // right open the tuft like a fan.
    for (auto [x, top, lean] : {std::tuple{22.0, 40.0, -8.0},
                                {34.0, 24.0, -4.0},
                                {46.0, 14.0, 0.0},
                                {58.0, 22.0, 5.0},
                                {70.0, 34.0, 9.0},
                                {80.0, 50.0, 12.0}})
        c.polygon({{x - 5, 82}, {x + 5, 82}, {x + lean, top}}, blade);
}

void soup(Canvas& c, const std::string&) {
    c.ellipse(50, 50, 40, 12, Rgba{0.85, 0.5, 0.2});
    c.polygon({{10, 50}, {90, 50}, {76, 80}, {24, 80}}, white.darker(0.08));
    // The rim goes over the straight top edge of the bowl, and the smaller soup surface over the
    // rim leaves a pale border around it.
    c.ellipse(50, 50, 40, 12, Rgba{0.92, 0.92, 0.9});
    c.ellipse(50, 50, 34, 9, Rgba{0.85, 0.5, 0.2});
    for (int i = 0; i < 3; ++i)
        c.arc(34.0 + i * 16, 30, 5, 3.1, 6.2, 2, Rgba{0.6, 0.6, 0.65, 0.8});
}

void steak(Canvas& c, const std::string&) {
    c.ellipse(50, 58, 44, 20, white.darker(0.06));
    c.ellipse(50, 56, 30, 13, Rgba{0.55, 0.25, 0.15});
    c.ellipse(44, 54, 8, 4, Rgba{0.85, 0.75, 0.65});
    for (int i = 0; i < 3; ++i)
        c.line({34.0 + i * 10, 50}, {40.0 + i * 10, 62}, 1.5, Rgba{0.35, 0.15, 0.08});
}

void nail(Canvas& c, const std::string&) {
    c.polygon(turnedRect({50, 52}, 8, 72, 35), steel);
    // The head's centre is where the shank ends: 36 units, half its length, at 35 degrees from
    // (50, 52) comes to about (70.6, 22.5). A new angle or length means placing the head and the
    // point again.
    c.polygon(turnedRect({71, 22}, 26, 7, 35), darkSteel);
    c.polygon({{27, 80}, {33, 84}, {24, 92}}, steel.darker(0.2));
}

void sack(Canvas& c, const std::string&) {
    c.polygon({{30, 30}, {70, 30}, {88, 70}, {82, 92}, {18, 92}, {12, 70}}, Rgba{0.78, 0.64, 0.42});
    c.polygon({{34, 30}, {66, 30}, {74, 14}, {26, 14}}, Rgba{0.78, 0.64, 0.42}.darker(0.1));
    // The tie covers the join between the body and the darker neck, which meet at y 30.
    c.line({30, 30}, {70, 30}, 5, brown);
    c.line({40, 60}, {60, 60}, 3, brown.withAlpha(0.5));
}

void wateringCan(Canvas& c, const std::string&) {
    c.line({66, 56}, {92, 22}, 7, green.darker(0.1));
    c.polygon({{86, 14}, {98, 26}, {92, 30}, {82, 20}}, green.darker(0.2));
    c.strokeCircle(36, 32, 16, 6, green.darker(0.15));
    // The body is painted over the inner ends of spout and handle, so that both seem to grow out
    // of it.
    c.roundRect({14, 36, 56, 54}, 8, green);
    c.rect({14, 46, 56, 6}, green.lighter(0.3));
}

void bulb(Canvas& c, const std::string& name) {
    // "off" wins when both words occur, and a name with neither is unlit. As the search is for
    // parts of words, "on" inside some other word also lights the bulb.
    bool on = has(name, "on") && !has(name, "off");
    if (on) {
        // Eight rays 45 degrees apart, from radius 34 to 44, which leaves 4 units clear of the
        // halo.
        for (int i = 0; i < 8; ++i) {
            double t = i * M_PI / 4;
            c.line({50 + 34 * std::cos(t), 40 + 34 * std::sin(t)},
                   {50 + 44 * std::cos(t), 40 + 44 * std::sin(t)}, 4, highlight);
        }
        c.circle(50, 40, 30, highlight.withAlpha(0.35));
    }
    if (!on) // an outline, so an unlit bulb reads on a pale wall
        c.circle(50, 40, 27, darkSteel);
    // The glass has radius 24 over the unlit disc of 27, so a dark rim of 3 remains; when lit, the
    // halo shows around it instead.
    c.circle(50, 40, 24, on ? highlight : Rgba{0.82, 0.84, 0.86});
    c.polygon({{38, 56}, {62, 56}, {58, 70}, {42, 70}}, on ? highlight : Rgba{0.82, 0.84, 0.86});
    c.rect({40, 70, 20, 16}, darkSteel);
    c.line({40, 75}, {60, 75}, 2, steel);
    c.line({40, 81}, {60, 81}, 2, steel);
}

void book(Canvas& c, const std::string&) {
    c.roundRect({20, 10, 62, 80}, 4, Rgba{0.2, 0.35, 0.7});
    c.rect({26, 84, 56, 6}, paper);
    // The spine comes after the cover to square off its left corners and mark the hinge.
    c.rect({20, 10, 8, 80}, Rgba{0.15, 0.25, 0.55});
    c.rect({36, 24, 36, 10}, paper.withAlpha(0.85));
}

void paperSheet(Canvas& c, const std::string&) {
    c.polygon({{20, 8}, {68, 8}, {82, 22}, {82, 92}, {20, 92}}, paper);
    // Fills the inner side of the corner cut from the sheet; its slanting edge must stay that of
    // the outline, from (68, 8) to (82, 22).
    c.polygon({{68, 8}, {82, 22}, {68, 22}}, paper.darker(0.15));
    // Six lines of writing, the last one shorter, as at the end of a paragraph.
    for (int i = 0; i < 6; ++i)
        c.rect({28, 34.0 + i * 9, i == 5 ? 28.0 : 46.0, 2.5}, ink.withAlpha(0.45));
}

void ticket(Canvas& c, const std::string&) {
    Contour t = Canvas::rectContour({6, 26, 88, 48});
    c.polygon(t, Rgba{0.95, 0.75, 0.3});
    c.rect({66, 26, 2, 48}, ink.withAlpha(0.4));
    // Centred on x 36, the middle of the part left of the tear line (6 to 66); the number on the
    // stub is centred on 81, between 68 and 94.
    c.text("TICKET", 36, 50, 11, ink, Align::Centre, true);
    c.text("1", 81, 50, 16, ink, Align::Centre, true);
}

void card(Canvas& c, const std::string&) {
    c.roundRect({22, 8, 56, 84}, 7, Rgba{0.35, 0.35, 0.4});
    // Two units smaller on all sides than the grey shape beneath, which thus shows as an outline.
    c.roundRect({24, 10, 52, 80}, 6, white);
    c.text("A", 32, 22, 14, red, Align::Centre, true);
    // Two circles and a triangle make the heart. The circles span x 34 to 66, and the triangle's
    // top edge, 34.5 to 65.5, is almost as wide, so the sides run on without a step.
    c.circle(43, 46, 9, red);
    c.circle(57, 46, 9, red);
    c.polygon({{34.5, 49}, {65.5, 49}, {50, 68}}, red);
}

void priceTag(Canvas& c, const std::string&) {
    c.polygon({{30, 20}, {90, 20}, {90, 80}, {30, 80}, {8, 50}}, Rgba{0.95, 0.8, 0.4});
    c.circle(26, 50, 5, ink.withAlpha(0.6));
    c.text("$", 62, 50, 32, ink, Align::Centre, true);
}

void remote(Canvas& c, const std::string&) {
    c.roundRect({32, 6, 36, 88}, 10, ink.lighter(0.15));
    c.circle(50, 20, 6, red);
    // Four rows of two buttons; the columns at x 39 and 53, each 8 wide, lie evenly about the
    // middle of the remote.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k)
            c.roundRect({39.0 + k * 14, 34.0 + r * 13, 8, 8}, 2, steel);
}

void charger(Canvas& c, const std::string& name) {
    // Only a laptop's charger has the box on its cable. It is centred on (30, 54), the cable's
    // first point, and is painted before the cable.
    if (has(name, "laptop"))
        c.roundRect({8, 40, 44, 28}, 5, ink.lighter(0.2));
    c.polyline({{30, 54}, {50, 80}, {76, 70}, {70, 44}}, 4, ink.lighter(0.25));
    c.roundRect({56, 14, 30, 34}, 5, white.darker(0.08));
    c.rect({62, 4, 5, 12}, steel);
    c.rect({75, 4, 5, 12}, steel);
    c.polygon({{70, 22}, {64, 33}, {71, 33}, {68, 42}, {77, 29}, {70, 29}}, yellow.darker(0.1));
}

void solarPanel(Canvas& c, const std::string&) {
    c.line({50, 64}, {50, 92}, 5, darkSteel);
    c.polygon({{14, 16}, {86, 16}, {96, 66}, {4, 66}}, Rgba{0.12, 0.25, 0.6});
    for (int i = 1; i < 4; ++i) {
        // The panel is wider at the foot, so the dividers are placed by their share of both edges:
        // a quarter of the way along goes from x 32 at the top to x 27 at the bottom.
        double t = i / 4.0;
        c.line({14 + 72 * t, 16}, {4 + 92 * t, 66}, 1.5, steel);
    }
    // Halfway down the panel, where its sides have reached x 9 and 91.
    c.line({9, 41}, {91, 41}, 1.5, steel);
    c.circle(84, 10, 7, highlight);
}

void fireExtinguisher(Canvas& c, const std::string&) {
    c.roundRect({32, 24, 36, 70}, 12, red);
    c.rect({42, 14, 16, 12}, ink);
    c.polyline({{58, 18}, {76, 18}, {82, 40}}, 4, ink);
    c.rect({36, 48, 28, 14}, white);
    c.line({44, 55}, {56, 55}, 3, red);
}

void matchbox(Canvas& c, const std::string&) {
    // Three faces that meet in the corner (30, 66), each in its own shade so the box looks solid.
    // Their shared corners have to move together.
    c.polygon({{10, 50}, {70, 40}, {90, 56}, {30, 66}}, Rgba{0.9, 0.3, 0.2});
    c.polygon({{10, 50}, {30, 66}, {30, 84}, {10, 68}}, Rgba{0.7, 0.2, 0.15});
    c.polygon({{30, 66}, {90, 56}, {90, 74}, {30, 84}}, Rgba{0.8, 0.25, 0.18});
    c.line({40, 46}, {64, 14}, 4, wood.lighter(0.2));
    c.circle(65, 12, 5, red.darker(0.2));
}

void lighter(Canvas& c, const std::string&) {
    c.roundRect({32, 32, 36, 62}, 6, blue);
    c.rect({34, 22, 32, 12}, steel);
    c.polygon({{50, 2}, {58, 14}, {54, 22}, {46, 22}, {42, 14}}, orange);
    // The bright core stays inside the orange flame and ends just above the cap at y 22.
    c.polygon({{50, 10}, {53, 16}, {50, 21}, {47, 16}}, highlight);
}

void candle(Canvas& c, const std::string&) {
    c.rect({40, 34, 20, 58}, paper);
    c.strokeRoundRect({40, 34, 20, 58}, 1, 2, ink.withAlpha(0.55)); // seen on paper too
    c.line({50, 34}, {50, 26}, 2, ink);
    c.polygon({{50, 8}, {57, 20}, {50, 27}, {43, 20}}, orange);
}

void laptop(Canvas& c, const std::string&) {
    c.roundRect({18, 14, 64, 44}, 4, ink.lighter(0.2));
    c.rect({23, 19, 54, 34}, Rgba{0.3, 0.6, 0.9});
    c.polygon({{12, 62}, {88, 62}, {96, 76}, {4, 76}}, steel);
}

void shirt(Canvas& c, const std::string&) {
    c.polygon({{34, 12},
               {44, 18},
               {56, 18},
               {66, 12},
               {92, 28},
               {82, 44},
               {72, 38},
               {72, 90},
               {28, 90},
               {28, 38},
               {18, 44},
               {8, 28}},
              Rgba{0.3, 0.55, 0.85});
    // The collar uses the neckline's two points, (44, 18) and (56, 18), so it fits the shirt's
    // upper edge.
    c.polygon({{44, 18}, {56, 18}, {50, 28}}, white.withAlpha(0.8));
}

void towel(Canvas& c, const std::string&) {
    c.roundRect({14, 22, 72, 60}, 6, Rgba{0.35, 0.75, 0.8});
    c.rect({14, 66, 72, 8}, white.withAlpha(0.8));
    c.rect({14, 30, 72, 4}, white.withAlpha(0.6));
}

void clothes(Canvas& c, const std::string& n) {
    // Builds on the shirt, so changes there show here as well. The band spans x 28 to 72, exactly
    // the shirt's trunk.
    shirt(c, n);
    c.rect({28, 56, 44, 6}, yellow);
}

void bed(Canvas& c, const std::string&) {
    c.rect({8, 30, 8, 60}, wood);
    c.rect({84, 50, 8, 40}, wood);
    c.rect({12, 56, 76, 18}, Rgba{0.4, 0.5, 0.85});
    c.roundRect({18, 44, 22, 14}, 5, white);
}

void dishes(Canvas& c, const std::string&) {
    // Stacked from the bottom up at y 70, 58 and 46, each plate covering part of the one below.
    // The sheen that follows uses the last plate's 46.
    for (int i = 0; i < 3; ++i)
        c.ellipse(50, 70.0 - i * 12, 40, 10, i % 2 ? white : Rgba{0.85, 0.9, 0.95});
    c.ellipse(50, 46, 26, 5, steel.withAlpha(0.5));
}

void coffeeMaker(Canvas& c, const std::string&) {
    c.roundRect({18, 8, 64, 20}, 4, ink.lighter(0.2));
    c.rect({18, 26, 18, 66}, ink.lighter(0.2));
    c.rect({18, 84, 64, 8}, ink.lighter(0.2));
    // The jug is slightly translucent and the coffee is painted over it, so it has to come first.
    c.roundRect({44, 46, 32, 36}, 6, Rgba{0.75, 0.9, 1.0, 0.8});
    c.rect({46, 62, 28, 18}, brown.darker(0.3));
}

void seesaw(Canvas& c, const std::string&) {
    c.polygon({{50, 56}, {66, 86}, {34, 86}}, red);
    // A turn of -12 lifts the right end and lowers the left, where the ball sits.
    c.polygon(turnedRect({50, 54}, 92, 8, -12), wood);
    c.circle(14, 52, 8, blue);
}

void scale(Canvas& c, const std::string&) {
    c.roundRect({12, 24, 76, 68}, 10, steel.lighter(0.3));
    c.roundRect({30, 32, 40, 18}, 4, ink);
    c.text("70", 50, 41, 12, Rgba{0.4, 1, 0.5}, Align::Centre, true);
    c.roundRect({20, 58, 24, 26}, 6, darkSteel.lighter(0.3));
    c.roundRect({56, 58, 24, 26}, 6, darkSteel.lighter(0.3));
}

void dumbbell(Canvas& c, const std::string&) {
    c.rect({24, 46, 52, 8}, steel);
    c.roundRect({10, 28, 16, 44}, 4, ink.lighter(0.25));
    c.roundRect({74, 28, 16, 44}, 4, ink.lighter(0.25));
}

// A cog: a ring of chunky square teeth, a rim, spokes and a hub with a hole for its axle.
void gear(Canvas& c, const std::string&) {
    const int teeth = 8;
    // Teeth stand at radius 36 and are 18 long, so they reach from 27 to 45. The disc of radius 36
    // painted next hides the inner half, leaving 9 units standing out.
    for (int k = 0; k < teeth; ++k) {
        double deg = k * 360.0 / teeth;
        // The same angle in radians for the sine and cosine; turnedRect takes degrees. Tooth 0 is
        // at the top, (50, 14), and the turn keeps the teeth pointing outwards.
        double t = deg * M_PI / 180;
        c.polygon(turnedRect({50 + 36 * std::sin(t), 50 - 36 * std::cos(t)}, 16, 18, deg),
                  darkSteel);
    }
    c.circle(50, 50, 36, darkSteel);
    c.strokeCircle(50, 50, 27, 2, darkSteel.darker(0.3));
    c.circle(50, 50, 26, steel.lighter(0.35));
    // Two bars through the centre make the four spokes. Their length of 52 is twice the radius of
    // the pale disc, so they just reach the rim.
    for (double deg : {45.0, 135.0}) // four spokes from the rim to the hub
        c.polygon(turnedRect({50, 50}, 8, 52, deg), darkSteel);
    c.circle(50, 50, 13, darkSteel);
    c.circle(50, 50, 6, Rgba{0.08, 0.08, 0.1});
}

void jigsaw(Canvas& c, const std::string&) {
    c.rect({18, 28, 56, 56}, Rgba{0.3, 0.65, 0.9});
    // The knobs have the same opaque colour as the square, so they merge into one piece without a
    // seam.
    c.circle(46, 22, 10, Rgba{0.3, 0.65, 0.9});
    c.circle(80, 56, 10, Rgba{0.3, 0.65, 0.9});
}

void shovel(Canvas& c, const std::string&) {
    c.line({76, 10}, {46, 58}, 7, wood);
    c.line({68, 8}, {86, 16}, 6, wood.darker(0.2));
    c.polygon({{40, 50}, {58, 62}, {44, 90}, {22, 80}}, steel);
}

void roulette(Canvas& c, const std::string&) {
    c.circle(50, 50, 46, wood.darker(0.2));
    // Twelve wedges of 30 degrees in alternating colours. The number must be even, or the last
    // wedge would have the same colour as the first beside it.
    for (int i = 0; i < 12; ++i) {
        double a0 = i * M_PI / 6, a1 = (i + 1) * M_PI / 6;
        c.polygon({{50, 50},
                   {50 + 40 * std::cos(a0), 50 + 40 * std::sin(a0)},
                   {50 + 40 * std::cos(a1), 50 + 40 * std::sin(a1)}},
                  i % 2 ? red : ink);
    }
    c.circle(50, 50, 14, gold);
    // The ball goes on last, resting on the coloured wedges outside the hub.
    c.circle(78, 36, 4, white);
}

void molecule(Canvas& c, const std::string& name) {
    // The bond is painted first so that the atoms cover its ends, which lie at their centres.
    c.line({30, 40}, {70, 60}, 6, steel);
    // A name with "o2" gets two red atoms, any other two pale ones.
    c.circle(30, 40, 22, has(name, "o2") ? red : white.darker(0.1));
    c.circle(70, 60, 22, has(name, "o2") ? red : white.darker(0.1));
}

void garbage(Canvas& c, const std::string&) {
    c.polygon({{20, 40}, {34, 20}, {58, 26}, {80, 16}, {86, 44}, {76, 70}, {50, 84}, {22, 72}},
              Rgba{0.75, 0.75, 0.7});
    c.polyline({{34, 34}, {50, 50}, {70, 36}}, 2, ink.withAlpha(0.3));
    c.polyline({{30, 60}, {52, 58}, {64, 72}}, 2, ink.withAlpha(0.3));
}

void frame(Canvas& c, const std::string&) {
    c.rect({10, 16, 80, 68}, wood);
    // Painted over the wood, leaving 8 units of it on all sides as the frame; the hills keep
    // within this box so that they do not run over it.
    c.rect({18, 24, 64, 52}, Rgba{0.55, 0.8, 0.95});
    c.polygon({{18, 76}, {42, 46}, {60, 66}, {70, 56}, {82, 70}, {82, 76}}, green);
    c.circle(68, 36, 7, yellow);
}

} // namespace

// Some words contain others: "laptopcharger" stands ahead of "laptop", and "keyboard" ahead of
// "key". Keep that order unless the matching is known not to depend on it. Functions that read the
// name, such as key, battery, utensils, bulb and charger, draw variants of one rule.
std::vector<IconRule> thingIcons() {
    return {
        {"chisel", chisel},
        {"torch|flashlight", torch},
        {"solarpanel|solar", solarPanel},
        {"laptopcharger|charger", charger},
        {"laptop", laptop},
        {"piano|keyboard", piano},
        {"key", key},
        {"battery|=cells|cell", battery},
        {"hearing", hearingAid},
        {"speaker", speaker},
        {"pencil", pencil},
        {"=pen", pen},
        {"hammer", hammer},
        {"wrench|spanner|=ranch", wrench},
        {"screwdriver", screwdriver},
        {"utensil", utensils},
        {"feather", feather},
        {"pawprint|paw", pawPrint},
        {"grass", grass},
        {"soup|bowl", soup},
        {"steak|meat", steak},
        {"=nail", nail},
        {"knife", knife},
        {"fork", fork},
        {"spoon", spoon},
        {"garbage|wrapper", garbage},
        {"sack|bag", sack},
        {"watercan|wateringcan", wateringCan},
        {"bulb|lamp", bulb},
        {"book", book},
        {"ticket", ticket},
        {"=card|keycard", card},
        {"pricetag|price|tag", priceTag},
        {"paper|note|letter|map", paperSheet},
        {"remote", remote},
        {"extinguisher|estinguisher", fireExtinguisher},
        {"matchbox|match", matchbox},
        {"lighter", lighter},
        {"candle|litthem", candle},
        {"shirt", shirt},
        {"towel", towel},
        {"clothes", clothes},
        {"=bed", bed},
        {"dishes|plate", dishes},
        {"coffeemaker", coffeeMaker},
        {"seesaw", seesaw},
        {"weightmachine|scale", scale},
        {"=exe|dumbbell", dumbbell},
        {"=part|tool|gear", gear},
        {"puzzle", jigsaw},
        {"digging|shovel|spade", shovel},
        {"roulette", roulette},
        {"=o2|=h2", molecule},
        {"=pic|pic|image|=p|photo|painting|frame", frame},
    };
}

} // namespace assetgen
