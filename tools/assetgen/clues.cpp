/*
 * Turns a Clue record into vector drawing calls on a Canvas. checkClue comes first: it throws a
 * ClueError for a clue that cannot be drawn, and the drawing and sizing code then divides by rows
 * and columns and takes front() without checking again. drawClue picks a helper by the clue's
 * kind, and each helper scales its figure to the box it is given. drawCluePoster puts the same
 * figure on a sheet of paper, for which posterSize gives a size, while drawPlace, drawHousing and
 * drawClueClock draw single objects in a view. The canvas is the only state shared, and later
 * shapes cover earlier ones, so the order of calls is the layering.
 */
#include "tools/assetgen/clues.h"

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace colour;

// Copies the numbers without scaling, so the clue's box must already be in canvas points, with its
// top left corner first.
Box boxOf(const game::room::ClueBox& b) {
    return {b.x, b.y, b.w, b.h};
}

namespace {

// Things the clue drawing knows besides the icons.
bool ownDrawing(const std::string& thing) {
    // The names are compared exactly, and drawCounts, drawTurns, checkClue and posterSize test
    // some of the same strings again, so a renamed thing must change in all of them.
    return thing == "die" || thing == "red ball" || thing == "bar" || thing == "fan" ||
           thing == "glow";
}

// A thing is named, not described: one or two words that a picture of the generator fits.
void requireDrawable(const Clue& clue, const std::string& thing) {
    // Two words hold one space, so "red ball" passes and "big red ball", with two, is refused
    // before any picture is looked up.
    if (std::count(thing.begin(), thing.end(), ' ') > 1)
        throw ClueError(clue.file + ": \"" + thing + "\" is a description, not a thing");
    if (!ownDrawing(thing) && !hasIcon(thing))
        throw ClueError(clue.file + ": no picture of \"" + thing + "\"");
}

// Alpha keeps its default of 1, so a clue's colour is painted opaque unless the caller applies
// withAlpha.
Rgba rgbaOf(const eng::Color& c) {
    return {c.r, c.g, c.b};
}

// Writing shown with a figure: one label per entry when the counts agree, else a heading.
bool labelsEntries(const Clue& clue, std::size_t entries) {
    // Three texts for three colours are labels; two texts for three colours are not, and
    // drawSwatches then joins them into a heading. No text at all gives false, even for zero
    // entries.
    return !clue.worldText.empty() && clue.worldText.size() == entries;
}

// The break is added only once there is text before it, so {"A", "B"} gives "A\nB" while an empty
// first entry leaves no blank line at the top.
std::string joinedText(const Clue& clue) {
    std::string s;
    for (auto& t : clue.worldText)
        s += (s.empty() ? "" : "\n") + t;
    return s;
}

// Cells are square: the tighter of width and height sets their side and the grid is centred in
// what remains. A box of 100 x 60 with 4 columns and 3 rows gives cells of min(25, 20) = 20 and a
// grid of 80 x 60. Rows and columns must be at least 1.
void drawGrid(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    double cell = std::min(box.w / clue.cols, box.h / clue.rows);
    Box g = Box::around(box.cx(), box.cy(), cell * clue.cols, cell * clue.rows);
    // Lines are a twentieth of a cell but never under 0.6 points, so that a small grid keeps its
    // rules.
    double line = std::max(0.6, cell * 0.05);
    c.rect(g, Rgba{1, 1, 1, 0.5});
    // The loops run to and including the count, because n cells need n + 1 rules to be closed on
    // both sides.
    for (int i = 0; i <= clue.cols; ++i)
        c.line({g.x + i * cell, g.y}, {g.x + i * cell, g.bottom()}, line, ink);
    for (int j = 0; j <= clue.rows; ++j)
        c.line({g.x, g.y + j * cell}, {g.right(), g.y + j * cell}, line, ink);
    // Cells are stored row by row: with 4 columns, entry 6 goes to column 6 % 4 = 2 and row 6 / 4
    // = 1. A list shorter than the grid leaves the last cells blank.
    for (std::size_t k = 0; k < clue.cells.size(); ++k)
        c.text(clue.cells[k], g.x + (static_cast<int>(k) % clue.cols + 0.5) * cell,
               g.y + (static_cast<int>(k) / clue.cols + 0.5) * cell, cell * 0.62, ink,
               Align::Centre, true);
}

// A fan of four blades, the first painted red, turned clockwise from pointing up.
void turnedFan(Canvas& c, Pt at, double r, double degrees) {
    for (int i = 0; i < 4; ++i) {
        // The blade is given in units of the radius with its root at the origin. y grows
        // downwards, so -1 is the tip pointing up, which makes 0 degrees upright.
        Contour blade = {{0, 0}, {-0.3, -0.75}, {-0.15, -1}, {0.15, -1}, {0.3, -0.75}};
        for (auto& p : blade)
            p = {at.x + p.x * r, at.y + p.y * r};
        // Only the first blade is red. Four equal blades would look the same after each quarter
        // turn, and the value could not be read from the picture.
        c.polygon(turned(blade, at, degrees + i * 90.0), i == 0 ? red : Rgba{0.55, 0.68, 0.8});
    }
    // The hub goes on after the blades to cover the point where their roots meet.
    c.circle(at.x, at.y, r * 0.22, ink.lighter(0.2));
    c.circle(at.x, at.y, r * 0.09, steel);
}

// Bars or fans, each turned as its value says. Three bars lie as the board lays them out
// (two above, one below); anything else lies in a row.
void drawTurns(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.values.size());
    bool bars = clue.things.front() == "bar";
    for (int i = 0; i < n; ++i) {
        // Each item is centred in an equal share of the width: with two, at a quarter and three
        // quarters.
        Pt at{box.x + box.w * (i + 0.5) / n, box.cy()};
        double len = std::min(box.w / n, box.h) * 0.9;
        if (bars && n == 3) {
            // These centres go with the length below. Half a bar is at most 0.2 of the width and
            // 0.21 of the height, so the upper two reach 0.47 and 0.53 across and the rows reach
            // 0.49 and 0.51 down: bars do not touch at any turn. Changing a centre or the length
            // means checking this again.
            at = {box.x + box.w * (i == 0   ? 0.27
                                   : i == 1 ? 0.73
                                            : 0.5),
                  box.y + box.h * (i < 2 ? 0.28 : 0.72)};
            len = std::min(box.w * 0.4, box.h * 0.42);
        }
        if (bars) {
            double thick = len * 0.22;
            // A faint bar of full size lies under a darker one that is smaller by 0.15 of the
            // thickness on every side, which leaves a soft rim. Both must take the same angle.
            c.polygon(turnedRect(at, len, thick, clue.values[i]), ink.withAlpha(0.15));
            c.polygon(turnedRect(at, len - thick * 0.3, thick * 0.7, clue.values[i]), ink);
        } else {
            // The disc is slightly larger than the fan's radius of 0.44, so the blade tips stay on
            // it at every angle.
            c.circle(at.x, at.y, len * 0.47, ink.withAlpha(0.08));
            turnedFan(c, at, len * 0.44, clue.values[i]);
        }
    }
}

// Weighs the channels by how bright they look, then picks dark writing on light grounds and white
// on dark ones. Pure red gives 0.3 and gets white; pure yellow gives 0.89 and gets ink.
Rgba textOn(const Rgba& bg) {
    double lum = 0.3 * bg.r + 0.59 * bg.g + 0.11 * bg.b;
    return lum > 0.55 ? ink : white;
}

// Candles side by side, each burning with a flame of its colour.
void drawFlames(Canvas& c, const Box& box, const Clue& clue) {
    int n = static_cast<int>(clue.colours.size());
    // The width is bound by both the share per candle and the height. The halo, 1.1 widths to each
    // side, takes at most 0.33 of a share either way, so neighbouring glows do not mix their
    // colours.
    double w = std::min(box.w / n * 0.3, box.h * 0.18);
    for (int i = 0; i < n; ++i) {
        double cx = box.x + box.w * (i + 0.5) / n;
        // Down the box, the flame's tip is at 0.06 and its foot at 0.42, the wick runs from 0.44
        // to 0.5 and the wax from 0.5 to 0.98. These fractions depend on each other, so move them
        // together.
        Box wax{cx - w / 2, box.y + box.h * 0.5, w, box.h * 0.48};
        c.rect(wax.inset(-std::max(0.6, w * 0.06)), ink.withAlpha(0.5));
        c.rect(wax, paper.darker(0.08));
        c.rect({wax.x, wax.y, wax.w * 0.35, wax.h}, white.withAlpha(0.6));
        c.line({cx, wax.y}, {cx, wax.y - box.h * 0.06}, std::max(0.8, w * 0.08), ink);
        Rgba flame = rgbaOf(clue.colours[static_cast<std::size_t>(i)]);
        double fy = box.y + box.h * 0.26, fh = box.h * 0.2;
        // The glow is painted before the flame, and the pale core after it, so that the clue's own
        // colour stays plain between the two.
        c.ellipse(cx, fy, w * 1.1, fh * 1.3, flame.withAlpha(0.25));
        c.polygon({{cx, fy - fh},
                   {cx + w * 0.55, fy + fh * 0.3},
                   {cx, fy + fh * 0.8},
                   {cx - w * 0.55, fy + fh * 0.3}},
                  flame);
        c.ellipse(cx, fy + fh * 0.35, w * 0.16, fh * 0.3, flame.lighter(0.6));
    }
}

void drawSwatches(Canvas& c, const Box& area, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.colours.size());
    // Decides what the writing does: labels go inside the swatches, and any other writing takes a
    // strip at the top, which shrinks the box used for the colours.
    bool labels = labelsEntries(clue, clue.colours.size());
    Box box = area;
    if (!labels && !clue.worldText.empty()) { // a heading above the colours
        double headH = area.h * 0.26;
        c.textBox(joinedText(clue), {area.x, area.y, area.w, headH}, headH * 0.8, ink, true);
        box = {area.x, area.y + headH * 1.1, area.w, area.h - headH * 1.1};
    }
    auto label = [&](int i, const Box& b, const Rgba& fill) {
        // The index is valid because labels is true only when there are as many texts as colours.
        // An empty text leaves its own swatch bare without shifting the others.
        if (labels && !clue.worldText[i].empty())
            c.textBox(clue.worldText[i], b.inset(std::min(b.w, b.h) * 0.08),
                      std::min(b.h * 0.75, b.w * 0.5), textOn(fill), true);
    };
    if (clue.stripes) {
        // Stripes one above the other fill the whole box, while side by side they form a flag of
        // 3:2. A box of 200 x 100 gives min(200, 150) by min(100, 133), so 150 x 100.
        Box flag = clue.column ? box
                               : Box::around(box.cx(), box.cy(), std::min(box.w, box.h * 1.5),
                                             std::min(box.h, box.w / 1.5));
        for (int i = 0; i < n; ++i) {
            // Multiplying before dividing by n works in doubles, since flag.h and flag.w come
            // first, so the stripes meet without gaps.
            Box s = clue.column ? Box{flag.x, flag.y + flag.h * i / n, flag.w, flag.h / n}
                                : Box{flag.x + flag.w * i / n, flag.y, flag.w / n, flag.h};
            c.rect(s, rgbaOf(clue.colours[i]));
            label(i, s, rgbaOf(clue.colours[i]));
        }
        // The outline comes last, as the stripes would otherwise cover the inner half of it.
        c.strokeRoundRect(flag, 0, std::max(0.5, std::min(flag.w, flag.h) * 0.02),
                          ink.withAlpha(0.7));
        return;
    }
    // The factor 0.84 leaves a sixth of each share as space, so separate squares cannot be taken
    // for the touching bands of a flag.
    double s = clue.column ? std::min(box.h / n, box.w) * 0.84 : std::min(box.w / n, box.h) * 0.84;
    for (int i = 0; i < n; ++i) {
        Pt at = clue.column ? Pt{box.cx(), box.y + box.h * (i + 0.5) / n}
                            : Pt{box.x + box.w * (i + 0.5) / n, box.cy()};
        Box sq = Box::around(at.x, at.y, s, s);
        // The dark square below shows as a frame around the smaller coloured one, which keeps a
        // pale colour visible on pale paper.
        c.roundRect(sq, s * 0.15, ink.withAlpha(0.8));
        c.roundRect(sq.inset(s * 0.06), s * 0.12, rgbaOf(clue.colours[i]));
        label(i, sq.inset(s * 0.06), rgbaOf(clue.colours[i]));
    }
}

// An arrow along the bottom of `box`, pointing left: read the row from its right end.
void leftwardArrow(Canvas& c, const Box& box, const Rgba& ink) {
    // The head grows with the box's height but is at least 0.06 of its width, so it still shows on
    // a long, flat strip. The shaft starts inside the head, which hides its round end.
    double y = box.cy(), head = std::max(box.h * 0.9, box.w * 0.06);
    double width = std::max(1.0, head * 0.2);
    c.line({box.x + head * 0.8, y}, {box.right() - box.w * 0.04, y}, width, ink);
    c.polygon(
        {{box.x + box.w * 0.02, y}, {box.x + head, y - head * 0.5}, {box.x + head, y + head * 0.5}},
        ink);
}

// In a row, or in lines read left to right and top to bottom where that shows them larger
// (a tall paper); a row read from the right stays one row.
void drawPictures(Canvas& c, const Box& area, const Clue& clue, const Rgba& ink) {
    Box box = area;
    int n = static_cast<int>(clue.things.size());
    // Read backwards, the pictures are numbered from the right, small under each, and an
    // arrow under the numbers points the way.
    double numberH = 0;
    // Shares of the height: pictures to 0.6, numbers from 0.62 to 0.78, arrow from 0.8 to 0.96.
    // The number's centre below is worked out from the shortened box.bottom().
    if (clue.backwards) {
        numberH = area.h * 0.16;
        box.h = area.h * 0.6;
        leftwardArrow(c, {area.x, area.y + area.h * 0.8, area.w, area.h * 0.16}, ink);
    }
    int cols = n, lines = 1;
    // Another line is taken only if it makes the pictures more than 1.5 times as large as the best
    // so far. Four in 100 x 200: one line gives 25, two lines give 50 and win, three and four
    // lines also give 50 and are passed over, so it is 2 x 2.
    for (int k = 2; k <= n && !clue.backwards; ++k) {
        int kc = (n + k - 1) / k;
        if (std::min(box.w / kc, box.h / k) > 1.5 * std::min(box.w / cols, box.h / lines))
            cols = kc, lines = k;
    }
    double s = std::min(box.w / cols, box.h / lines) * 0.92;
    // Dividing by 0.92 gives back the full cell side, so the lines are packed at that height and
    // centred, while the columns still spread over the whole width.
    Box used = Box::around(box.cx(), box.cy(), box.w, std::min(box.h, s * lines / 0.92));
    for (int i = 0; i < n; ++i) {
        // lit may be shorter than things; pictures without an entry count as 0, neither lit nor
        // dimmed.
        int light = i < static_cast<int>(clue.lit.size()) ? clue.lit[i] : 0;
        double cx = used.x + used.w * (i % cols + 0.5) / cols;
        double cy = used.y + used.h * (i / cols + 0.5) / lines;
        // With five pictures the leftmost gets 5 and the rightmost 1, though things itself keeps
        // its order from left to right.
        if (clue.backwards)
            c.text(std::to_string(n - i), cx, box.bottom() + area.h * 0.02 + numberH / 2,
                   numberH * 0.9, ink, Align::Centre, true);
        Box icon = Box::around(cx, cy, s * 0.84, s * 0.84);
        // The light has to lie behind the icon and the dark veil below in front of it, so these
        // two stand on either side of drawIcon.
        if (light > 0)
            c.circle(icon.cx(), icon.cy(), s * 0.47, highlight.withAlpha(0.7));
        drawIcon(c, icon, clue.things[i]);
        if (light < 0)
            c.roundRect(icon.inset(-s * 0.04), s * 0.1, Rgba{0.05, 0.05, 0.1, 0.6});
    }
}

// pips indexes the table of spots directly and must be from 0 to 6; checkClue holds a die's values
// to 1..6.
void die(Canvas& c, const Box& b, int pips) {
    double r = b.w * 0.16;
    c.roundRect({b.x + b.w * 0.05, b.y + b.h * 0.07, b.w, b.h}, r, Rgba{0, 0, 0, 0.25});
    c.roundRect(b, r, ink.withAlpha(0.75));
    c.roundRect(b.inset(b.w * 0.04), r * 0.8, white);
    // Each pair is a column and a row on a 3 x 3 grid, placed at 0.25, 0.5 and 0.75 of the face.
    // Three pips use (0,0), (1,1) and (2,2), a diagonal.
    static const int spots[7][6][2] = {
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    // Just the first `pips` pairs of a row are read, as the shorter rows are filled up with zeros
    // that would draw extra spots in the corner.
    for (int k = 0; k < pips; ++k)
        c.circle(b.x + b.w * (0.25 + 0.25 * spots[pips][k][0]),
                 b.y + b.h * (0.25 + 0.25 * spots[pips][k][1]), b.w * 0.09, ink);
}

// As many columns as draw `n` things largest in `part`; the size each thing then gets.
double countedThingSize(const Box& part, int n, int& cols) {
    // Tries every column count, with the rows rounded up. Six things in 100 x 50: two columns give
    // 16.7, three give 25, four also give 25. A tie keeps the fewer columns, so cols is 3 and the
    // size 25 * 0.8 = 20.
    cols = 1;
    auto sizeWith = [&](int k) { return std::min(part.w / k, part.h / ((n + k - 1) / k)); };
    for (int k = 2; k <= n; ++k)
        if (sizeWith(k) > sizeWith(cols))
            cols = k;
    return sizeWith(cols) * 0.8;
}

// One group per value: a die showing the value, or so many things. Several groups stand in
// framed cells side by side, like the places of a number, each read on its own, left to
// right; every thing is drawn the same size, so that no group looks like something else.
void drawCounts(Canvas& c, const Box& box, const Clue& clue) {
    const std::string& thing = clue.things.front();
    int groups = static_cast<int>(clue.values.size());
    if (thing == "red ball") { // on a table's cloth
        c.roundRect(box, std::min(box.w, box.h) * 0.08, brown);
        c.roundRect(box.inset(std::min(box.w, box.h) * 0.06), std::min(box.w, box.h) * 0.05,
                    Rgba{0.1, 0.5, 0.25});
    }
    // Balls share one cloth, so their groups are parted by a line instead of frames.
    bool cells = groups > 1 && thing != "red ball";
    double gap = cells ? box.w * 0.04 : 0;
    // The gaps come off first: three groups in a width of 100 have gaps of 4 and cells of (100 -
    // 8) / 3 = 30.7.
    double cellW = (box.w - gap * (groups - 1)) / groups;
    auto partOf = [&](int g) {
        Box part{box.x + g * (cellW + gap), box.y, cellW, box.h};
        return cells ? part.inset(std::min(part.w, part.h) * 0.08) : part;
    };
    double size = 0;
    if (thing != "die") {
        // Starts from a size no group can exceed and takes the smallest that any group needs, so
        // this must be finished before the first group is drawn.
        size = std::min(box.w, box.h);
        for (int g = 0; g < groups; ++g) {
            int cols = 1;
            size = std::min(size, countedThingSize(partOf(g), clue.values[g], cols));
        }
    }
    for (int g = 0; g < groups; ++g) {
        if (cells) {
            Box cell{box.x + g * (cellW + gap), box.y, cellW, box.h};
            double r = std::min(cell.w, cell.h) * 0.1;
            c.roundRect(cell, r, ink.withAlpha(0.7));
            c.roundRect(cell.inset(std::max(1.0, std::min(cell.w, cell.h) * 0.04)), r * 0.8,
                        paper.lighter(0.3));
        }
        Box part = partOf(g);
        int n = clue.values[g];
        if (!cells && g > 0) // a line parts the groups on the cloth, so each is counted alone
            c.line({part.x, part.y + part.h * 0.08}, {part.x, part.bottom() - part.h * 0.08},
                   std::max(1.0, part.w * 0.015), ink.withAlpha(0.45));
        if (thing == "die") {
            double s = std::min(part.w, part.h) * (cells ? 0.86 : 0.78);
            die(c, Box::around(part.cx(), part.cy(), s, s), n);
            continue;
        }
        int cols = 1;
        // Called again for cols alone. The returned size is dropped on purpose: using it would
        // draw a small group larger than its neighbours.
        countedThingSize(part, n, cols);
        // Rounded up so that a part-filled last row gets its own height: 5 things in 3 columns
        // make 2 rows.
        int rows = (n + cols - 1) / cols;
        for (int i = 0; i < n; ++i) {
            double cx = part.x + part.w * ((i % cols) + 0.5) / cols;
            double cy = part.y + part.h * ((i / cols) + 0.5) / rows;
            if (thing == "red ball") {
                c.circle(cx, cy, size * 0.4, red);
                c.circle(cx - size * 0.12, cy - size * 0.12, size * 0.1, Rgba{1, 1, 1, 0.6});
            } else {
                drawIcon(c, Box::around(cx, cy, size, size), thing);
            }
        }
    }
}

// Patterns of lamps, one after another with an arrow between them: side by side, or one
// above the other on a tall paper.
void drawLamps(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    // lit holds whole patterns one after another, each row by row, so lamp k of step s is lit[s *
    // per + k]. Its size must be a multiple of per, or the lamps left over are not shown.
    int per = clue.rows * clue.cols;
    int steps = static_cast<int>(clue.lit.size()) / per;
    bool down = box.h > box.w;
    double length = down ? box.h : box.w;
    double arrow = length * 0.12;
    // Only the spaces between patterns hold arrows, one fewer than the steps. A length of 200 with
    // three steps has arrows of 24 and patterns of (200 - 48) / 3 = 50.7.
    double stepL = (length - arrow * (steps - 1)) / steps;
    for (int s = 0; s < steps; ++s) {
        Box part = down ? Box{box.x, box.y + s * (stepL + arrow), box.w, stepL}
                        : Box{box.x + s * (stepL + arrow), box.y, stepL, box.h};
        double cell = std::min(part.w / clue.cols, part.h / clue.rows);
        Box g = Box::around(part.cx(), part.cy(), cell * clue.cols, cell * clue.rows);
        c.strokeRoundRect(g.inset(-cell * 0.05), cell * 0.15, std::max(0.6, cell * 0.03),
                          ink.withAlpha(0.35));
        for (int k = 0; k < per; ++k) {
            Box b = Box::around(g.x + (k % clue.cols + 0.5) * cell,
                                g.y + (k / clue.cols + 0.5) * cell, cell * 0.9, cell * 0.9);
            // Any value but 0 is a lamp that is on, a negative one too, unlike in drawPictures,
            // where a negative value dims.
            drawIcon(c, b, clue.lit[s * per + k] ? "bulb on" : "bulb off");
        }
        if (s + 1 < steps) {
            double w = arrow * 0.7;
            if (down) {
                double x = part.cx(), y = part.bottom() + arrow * 0.1;
                c.line({x, y}, {x, y + w * 0.6}, std::max(1.0, w * 0.12), ink);
                c.polygon(
                    {{x - w * 0.3, y + w * 0.6}, {x + w * 0.3, y + w * 0.6}, {x, y + w * 0.9}},
                    ink);
            } else {
                double x = part.right() + arrow * 0.15, y = part.cy();
                c.line({x, y}, {x + w, y}, std::max(1.0, w * 0.12), ink);
                c.polygon({{x + w, y - w * 0.3}, {x + w + w * 0.3, y}, {x + w, y + w * 0.3}}, ink);
            }
        }
    }
}

} // namespace

// Throws at the first rule broken, with the clue's file in front of the message, and returns
// quietly otherwise. As fail never returns, later tests in a case can rely on earlier ones, such
// as things[0] after the test of the size.
void checkClue(const Clue& clue) {
    auto fail = [&](const std::string& why) { throw ClueError(clue.file + ": " + why); };
    switch (clue.kind) {
    case ClueKind::Colours:
        if (clue.colours.empty())
            fail("a colour clue without colours");
        // Without things the colours are swatches or stripes; the only other choice is exactly one
        // entry, "candle", which sends drawClue to drawFlames.
        if (!clue.things.empty() && clue.things != std::vector<std::string>{"candle"})
            fail("colours are squares, bands or candles' flames");
        break;
    case ClueKind::Count:
        if (clue.things.size() != 1 || clue.values.empty())
            fail("a count needs one thing and its numbers");
        for (int v : clue.values)
            if (v < 1 || (clue.things[0] == "die" && v > 6) || v > 24)
                fail("a count of " + std::to_string(v) + " cannot be drawn");
        requireDrawable(clue, clue.things[0]);
        break;
    case ClueKind::Clock:
        // No values at all is allowed and means a face without hands; a single number is not.
        if (!clue.values.empty() && clue.values.size() != 2)
            fail("a clock shows an hour and a minute");
        // The hour runs from 1 to 12 and the minute from 0 to 55 in fives, so 3 and 35 pass while
        // 0 and 35, or 3 and 37, are refused.
        if (clue.values.size() == 2 &&
            (clue.values[0] < 1 || clue.values[0] > 12 || clue.values[1] < 0 ||
             clue.values[1] > 55 || clue.values[1] % 5 != 0))
            fail("a clock's hands stand at an hour and a whole five minutes");
        break;
    case ClueKind::Pictures:
        if (clue.things.empty())
            fail("a row of pictures without pictures");
        for (auto& t : clue.things)
            requireDrawable(clue, t);
        break;
    case ClueKind::Lamps:
        // The tests for rows and columns come first because the remainder below would otherwise
        // divide by zero.
        if (clue.rows < 1 || clue.cols < 1 || clue.lit.empty() ||
            clue.lit.size() % static_cast<std::size_t>(clue.rows * clue.cols) != 0)
            fail("lamps need a pattern for every lamp of every step");
        break;
    case ClueKind::Sides:
        requireDrawable(clue, clue.leftMark);
        requireDrawable(clue, clue.rightMark);
        break;
    case ClueKind::Turns:
        if (clue.things.size() != 1 || (clue.things[0] != "bar" && clue.things[0] != "fan") ||
            clue.values.empty())
            fail("turns are of bars or fans");
        break;
    case ClueKind::Grid:
        // Too few cells are accepted, since drawGrid leaves the rest blank; too many would be
        // drawn below its last row.
        if (clue.rows < 1 || clue.cols < 1 ||
            clue.cells.size() > static_cast<std::size_t>(clue.rows * clue.cols))
            fail("a grid's cells do not fit it");
        break;
    case ClueKind::Writing:
        break;
    case ClueKind::Thing:
        if (clue.things.size() != 1)
            fail("a thing clue shows one thing");
        requireDrawable(clue, clue.things[0]);
        break;
    }
}

// Tells whether the clue has something of its own to show in a box. It does not check the clue.
bool hasFigure(const Clue& clue) {
    switch (clue.kind) {
    case ClueKind::Writing:
        return !clue.worldText.empty();
    case ClueKind::Clock: // a face without hands stands at its place in the view
        return !clue.values.empty();
    case ClueKind::Sides:
        return false; // drawn at their places in the view
    default:
        return true;
    }
}

void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    // Writing that goes with a figure (not its labels) sits under it.
    bool caption = !clue.worldText.empty() && clue.kind != ClueKind::Writing &&
                   (clue.kind != ClueKind::Colours || !clue.things.empty()) &&
                   clue.kind != ClueKind::Grid;
    // With a caption, the figure keeps the top 0.68 and the writing starts at 0.7. Swatches place
    // their own writing and so get the full box.
    Box figure = caption ? Box{box.x, box.y, box.w, box.h * 0.68} : box;
    switch (clue.kind) {
    case ClueKind::Colours:
        if (clue.things.empty())
            drawSwatches(c, figure.inset(figure.h * 0.04), clue, ink);
        else
            drawFlames(c, figure.inset(figure.h * 0.04), clue);
        break;
    case ClueKind::Count:
        drawCounts(c, figure.inset(figure.h * 0.04), clue);
        break;
    case ClueKind::Pictures:
        drawPictures(c, figure, clue, ink);
        break;
    case ClueKind::Lamps:
        drawLamps(c, figure, clue, ink);
        break;
    case ClueKind::Turns:
        drawTurns(c, figure, clue, ink);
        break;
    case ClueKind::Grid:
        drawGrid(c, figure, clue, ink);
        break;
    case ClueKind::Thing:
        drawIcon(c, figure.inset(figure.h * 0.04), clue.things.front());
        break;
    case ClueKind::Writing:
        c.textBox(joinedText(clue), box, box.h * 0.3, ink, true);
        return;
    case ClueKind::Clock:
        // Uses the whole box and returns, as the Writing and Sides cases do, so the caption below
        // is not drawn for these kinds.
        drawClueClock(c, box, clue.values);
        return;
    case ClueKind::Sides:
        return;
    }
    if (caption)
        c.textBox(joinedText(clue), {box.x, box.y + box.h * 0.7, box.w, box.h * 0.3}, box.h * 0.2,
                  ink, true);
}

// Sets w and h in points from the number of entries, before anything is drawn. The clue must have
// passed checkClue, as front() and max_element need at least one entry.
void posterSize(const Clue& clue, double& w, double& h) {
    switch (clue.kind) {
    case ClueKind::Grid:
        w = 96, h = 100;
        return;
    case ClueKind::Turns:
        // Two fans give 52 * 2 + 16 = 120 by 70; bars get 130 x 100 however many there are.
        w = clue.things.front() == "bar" ? 130 : 52.0 * clue.values.size() + 16, h = 100;
        if (clue.things.front() == "fan")
            h = 70;
        return;
    case ClueKind::Pictures:
        // Three pictures give 168; four would give 220 and are held at 200, so from there on the
        // pictures shrink instead.
        w = std::min(200.0, 52.0 * clue.things.size() + 12), h = 76;
        return;
    case ClueKind::Count:
        // Later tests replace earlier sizes. Two dice get 116 x 66, two groups with more than 4
        // things in one of them get 208 x 100, and balls end at 140 x 100 whatever their number.
        w = std::min(200.0, 50.0 * clue.values.size() + 16), h = 66;
        // Groups of many things need room to be counted.
        if (clue.things.front() != "die" &&
            *std::max_element(clue.values.begin(), clue.values.end()) > 4)
            w = std::min(230.0, 96.0 * clue.values.size() + 16), h = 100;
        if (clue.things.front() == "red ball")
            w = 140, h = 100;
        return;
    case ClueKind::Lamps:
        // The whole-number division gives the count of steps: 12 lamps in patterns of 2 x 2 are 3
        // steps, so 60 * 3 + 40 = 220.
        w = 60.0 * (clue.lit.size() / (clue.rows * clue.cols)) + 40, h = 70;
        return;
    case ClueKind::Colours:
        w = 136, h = clue.stripes && clue.column ? 130 : 90;
        return;
    case ClueKind::Clock:
        w = h = 80;
        return;
    default: {
        // The longest text picks one of two widths and the number of texts sets the height: two
        // lines give 40 + 36 = 76. size() counts bytes, so a letter stored in several bytes counts
        // more than once.
        std::size_t chars = 0;
        for (auto& q : clue.worldText)
            chars = std::max(chars, q.size());
        w = chars > 14 ? 170 : 124;
        h = 40 + 18.0 * clue.worldText.size();
        return;
    }
    }
}

void drawCluePoster(Canvas& c, const Box& box, const Clue& clue) {
    c.roundRect({box.x + 1.5, box.y + 2, box.w, box.h}, 3, Rgba{0, 0, 0, 0.28});
    c.roundRect(box, 3, paper);
    // The line is 1 wide and centred on its path, so an inset of 0.5 puts its outer edge on the
    // paper's edge.
    c.strokeRoundRect(box.inset(0.5), 3, 1, Rgba{0.55, 0.48, 0.36});
    c.circle(box.cx(), box.y + 4, 3, red);
    c.circle(box.cx() - 0.8, box.y + 3.2, 1, Rgba{1, 1, 1, 0.7});
    drawClue(c, box.inset(std::min(box.w, box.h) * 0.1), clue, ink);
}

void drawHousing(Canvas& c, const Box& b, bool keypad) {
    c.roundRect({b.x + 1.5, b.y + 2, b.w, b.h}, 4, Rgba{0, 0, 0, 0.25});
    c.roundRect(b, 4, Rgba{0.25, 0.27, 0.3});
    if (!keypad) {
        // Four plates in two rows: i % 2 picks the side and i / 2 the row. Centres 1.1 k apart and
        // sides of 0.85 k leave a gap of 0.25 k.
        double k = std::min(b.w, b.h) * 0.34;
        for (int i = 0; i < 4; ++i)
            c.roundRect(Box::around(b.cx() + (i % 2 ? 0.55 : -0.55) * k,
                                    b.cy() + (i / 2 ? 0.55 : -0.55) * k, k * 0.85, k * 0.85),
                        k * 0.15, Rgba{0.55, 0.58, 0.62});
        return;
    }
    // Nine keys in three rows, with offsets of -1, 0 and 1 steps from the middle. They reach 1.55
    // k, about 0.4 of the shorter side, and so stay inside the housing.
    double k = std::min(b.w, b.h) * 0.26;
    for (int i = 0; i < 9; ++i)
        c.roundRect(Box::around(b.cx() + (i % 3 - 1) * k * 1.1, b.cy() + (i / 3 - 1) * k * 1.1,
                                k * 0.9, k * 0.9),
                    k * 0.2, white.darker(0.1));
}

void drawPlace(Canvas& c, const CluePlace& p) {
    const Box b = boxOf(p.box);
    std::string writing;
    for (auto& q : p.text)
        writing += (writing.empty() ? "" : " / ") + q;
    // all_of is true for an empty text, hence the test before it. The cast matters because isdigit
    // is undefined for a negative char. "12" is a number, "12a" is not.
    bool number = !p.thing.empty() && std::all_of(p.thing.begin(), p.thing.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch));
    });
    double m = std::min(b.w, b.h);
    // Panels, banners and numbers are settled first and return, so they get neither an icon under
    // their own name nor the label at the end.
    if (p.thing == "panel") { // where the panel opens, though the spot's own need is another
        drawHousing(c,
                    Box::around(b.cx(), b.cy(), std::min(b.w * 0.8, 64.0), std::min(m * 0.7, 46.0)),
                    false);
        return;
    }
    if (p.thing == "banner") { // a cloth hung across the wall, its writing on it
        c.rect({b.x + 2, b.y + 3, b.w, b.h}, Rgba{0, 0, 0, 0.25});
        // The two extra points at mid height cut a notch of 0.3 m into each side, and the text box
        // below is narrowed by the same amount so that the writing stays clear of them.
        c.polygon({{b.x, b.y},
                   {b.right(), b.y},
                   {b.right() - m * 0.3, b.cy()},
                   {b.right(), b.bottom()},
                   {b.x, b.bottom()},
                   {b.x + m * 0.3, b.cy()}},
                  Rgba{0.78, 0.12, 0.16});
        c.rect({b.x, b.y, b.w, m * 0.08}, gold);
        c.rect({b.x, b.bottom() - m * 0.08, b.w, m * 0.08}, gold);
        std::string lines;
        for (auto& q : p.text)
            lines += (lines.empty() ? "" : "\n") + q;
        Box cloth = b.inset(m * 0.14);
        c.textBox(lines, {cloth.x + m * 0.3, cloth.y, cloth.w - m * 0.6, cloth.h}, m * 0.4, white,
                  true);
        return;
    }
    if (number) { // a small numbered lamp
        double r = std::min(m * 0.4, 14.0);
        drawIcon(c, Box::around(b.cx(), b.cy(), r * 2, r * 2), "bulb off");
        Box pl = Box::around(b.cx() + r * 1.3, b.cy() + r * 0.6, 12, 12);
        c.roundRect(pl, 2, paper);
        c.text(p.thing, pl.cx(), pl.cy(), 9, ink, Align::Centre, true);
        return;
    }
    // A thing with an icon shows it, with any writing above. Without an icon, writing stands
    // alone, and if there is none either a plain plate marks the spot.
    if (hasIcon(p.thing))
        drawIcon(c, Box::around(b.cx(), b.cy(), m * 0.8, m * 0.8), p.thing);
    else if (writing.empty()) {
        c.roundRect(b.inset(m * 0.08), 4, Rgba{0.3, 0.28, 0.27});
        c.roundRect(b.inset(m * 0.16), 3, Rgba{0.45, 0.43, 0.4});
    }
    if (!writing.empty()) {
        double size = 10;
        // The cap of 300 also keeps the clamp below valid: its lower bound w / 2 + 4 passes the
        // upper one, 316 - w / 2, once w is over 312, and std::clamp is undefined then.
        double w = std::min(c.textWidth(writing, size, true) + size, 300.0), h = size * 1.6;
        // The label sits 2 points above the spot but is pushed back into the picture. With h = 16,
        // a spot at y = 100 puts its centre at 90; one at y = 5 would give -5 and is held at 10.
        Box pl = Box::around(std::clamp(b.cx(), w / 2 + 4, 316 - w / 2),
                             std::clamp(b.y - h / 2 - 2, h / 2 + 2, 350.0), w, h);
        c.roundRect({pl.x + 1, pl.y + 1.5, pl.w, pl.h}, 3, Rgba{0, 0, 0, 0.3});
        c.roundRect(pl, 3, Rgba{0.78, 0.62, 0.42});
        c.textBox(writing, pl.inset(1.5), size, ink, true);
    }
}

// The hands, where given, are drawn as the game's own clocks turn them: in steps of a twelfth,
// the hour hand (red, short) pointing at its hour whatever the minute.
void drawClueClock(Canvas& c, const Box& box, const std::vector<int>& hourMinute) {
    double r = std::min(box.w, box.h) / 2;
    Pt centre{box.cx(), box.cy()};
    c.circle(centre.x + 1, centre.y + 1.5, r, Rgba{0, 0, 0, 0.25});
    c.circle(centre.x, centre.y, r, wood.darker(0.3));
    c.circle(centre.x, centre.y, r * 0.88, white);
    for (int h = 0; h < 12; ++h) {
        // Taking off 90 degrees turns a clock angle, measured from the top, into one from +x; as y
        // grows downwards, growing angles run clockwise.
        double t = (h * 30 - 90) * M_PI / 180;
        c.line({centre.x + r * 0.78 * std::cos(t), centre.y + r * 0.78 * std::sin(t)},
               {centre.x + r * 0.86 * std::cos(t), centre.y + r * 0.86 * std::sin(t)},
               std::max(0.8, r * 0.05), ink);
    }
    for (int h : {12, 3, 6, 9}) {
        // The remainder sends 12 to 0 degrees, the top, while the text still says 12.
        double t = (h % 12 * 30 - 90) * M_PI / 180;
        c.text(std::to_string(h), centre.x + r * 0.6 * std::cos(t),
               centre.y + r * 0.6 * std::sin(t), r * 0.26, ink, Align::Centre, true);
    }
    // Any other number of values draws the bare face.
    if (hourMinute.size() == 2) {
        auto hand = [&](double degrees, double length, const Rgba& colour) {
            double t = (degrees - 90) * M_PI / 180;
            c.line(centre, {centre.x + length * std::cos(t), centre.y + length * std::sin(t)},
                   std::max(1.2, r * 0.09), colour);
        };
        // The short hour hand on top, so that both show where they point the same way.
        hand(hourMinute[1] % 60 * 6.0, r * 0.74, ink);
        // For 3:30 the minute hand is at 30 * 6 = 180 degrees and the hour hand at exactly 90, not
        // halfway to 4; an hour of 12 becomes 0.
        hand(hourMinute[0] % 12 * 30.0, r * 0.5, red);
    }
    c.circle(centre.x, centre.y, r * 0.06, ink);
}

} // namespace assetgen
