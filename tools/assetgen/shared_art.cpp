// Pictures shared by the whole game: the menu's and the level select's backgrounds and
// buttons, the home and back buttons, the inventory slot, the text pad, the number pad.

#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

#include <cctype>
#include <cmath>

namespace assetgen {

namespace {

using namespace colour;

// The menu fades from kNight down to kDusk, the level select the other way round.
const Rgba kNight{0.1, 0.12, 0.26};
const Rgba kDusk{0.12, 0.32, 0.42};

std::string fileOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// A round button filling the picture, with a soft rim and shadow.
Box roundButton(Canvas& c, const Rgba& col) {
    double s = std::min(c.width(), c.height());
    double cx = c.width() / 2, cy = c.height() / 2, r = s / 2;
    // Set lower by 0.04 r, the shadow's top meets the rim's top (0.98 - 0.04 = 0.94), so it shows
    // only at the sides and below.
    c.circle(cx, cy + r * 0.04, r * 0.98, Rgba{0, 0, 0, 0.3});
    c.circle(cx, cy, r * 0.94, col.darker(0.35));
    c.circle(cx, cy, r * 0.86,
             Paint::linear(col.lighter(0.25), {0, cy - r}, col.darker(0.1), {0, cy + r}));
    c.ellipse(cx, cy - r * 0.45, r * 0.55, r * 0.25, white.withAlpha(0.15));
    // The returned square fits inside the face: its corners lie 0.6 r * 1.414, about 0.85 r, from
    // the centre, just within the face's 0.86 r. Symbols that keep to this box therefore stay off
    // the rim.
    return Box::around(cx, cy, r * 1.2, r * 1.2);
}

void doorRow(Canvas& c, double cy, double w) {
    const Rgba doors[] = {{0.85, 0.35, 0.3},
                          {0.95, 0.7, 0.25},
                          {0.35, 0.7, 0.45},
                          {0.3, 0.55, 0.85},
                          {0.65, 0.4, 0.8}};
    for (int i = 0; i < 5; ++i) {
        // The row is centred on x = 160, the middle of the 320-wide content, with 1.5 door widths
        // between centres. At w = 26 the centres run from 82 to 238.
        double x = 160 + (i - 2) * w * 1.5;
        Box d = Box::around(x, cy, w, w * 1.6);
        c.rect(d.inset(-2.5), Rgba{0, 0, 0, 0.35});
        c.rect(d, doors[i]);
        c.rect(d.inset(w * 0.15), doors[i].lighter(0.15));
        c.circle(d.right() - w * 0.22, d.cy(), w * 0.07, gold);
    }
}

void menuBackground(Canvas& c) {
    // Content is laid out as 320 x 480 points with (160, 240) at the picture's centre. The fill
    // below reaches 40 points past the sides and 50 past the top and bottom, so a somewhat larger
    // picture has no bare edge.
    Shifted content(c, c.width() / 2 - 160, c.height() / 2 - 240);
    c.rect({-40, -50, 400, 580}, Paint::linear(kNight, {0, -44}, kDusk, {0, 524}));
    // A fixed seed name, so the stars don't depend on the run.
    Rng rng("menu stars");
    for (int i = 0; i < 60; ++i)
        c.circle(rng.uniform(-32, 352), rng.uniform(-44, 220), rng.uniform(0.5, 1.4),
                 white.withAlpha(rng.uniform(0.3, 0.8)));
    c.ellipse(160, 520, 300, 120, Rgba{0, 0, 0, 0.18});
    c.text("Fifty Rooms", 160, 66, 40, white, Align::Centre, true);
    c.text("a room-escape game", 160, 104, 15, highlight);
    doorRow(c, 160, 26);
}

void levelsBackground(Canvas& c) {
    Shifted content(c, c.width() / 2 - 160, c.height() / 2 - 240);
    c.rect({-40, -50, 400, 580}, Paint::linear(kDusk, {0, -44}, kNight, {0, 524}));
    c.text("Choose a room", 190, 50, 22, white, Align::Centre, true);
    c.roundRect({6, 78, 308, 360}, 12, Rgba{1, 1, 1, 0.08});
    c.strokeRoundRect({6, 78, 308, 360}, 12, 1.5, Rgba{1, 1, 1, 0.25});
    // The legend stands below the panel, which ends at y = 438. Each swatch is 14 wide and its
    // label starts 5 points after it: 112 + 7 + 5 = 124.
    c.roundRect(Box::around(112, 458, 14, 14), 3, Rgba{0.7, 0.1, 0.1});
    c.text("locked", 124, 458, 12, white.withAlpha(0.85), Align::Left);
    c.roundRect(Box::around(190, 458, 14, 14), 3, white);
    c.text("open", 202, 458, 12, white.withAlpha(0.85), Align::Left);
}

void playButton(Canvas& c) {
    Box b = roundButton(c, Rgba{0.2, 0.72, 0.35});
    double s = b.w;
    // The triangle's box is off centre to the right on purpose: its mass lies near the blunt left
    // side, and this puts the centroid within about 0.02 s of the button's middle.
    c.polygon({{b.cx() - s * 0.2, b.cy() - s * 0.3},
               {b.cx() + s * 0.33, b.cy()},
               {b.cx() - s * 0.2, b.cy() + s * 0.3}},
              white);
}

void speakerButton(Canvas& c) {
    Box b = roundButton(c, Rgba{0.25, 0.5, 0.9});
    // The guard needs a name: an unnamed temporary would restore the canvas at the end of this
    // statement, and the shapes below would be drawn in picture units.
    UnitSquare unit(c, b);
    c.rect({16, 38, 16, 24}, white);
    c.polygon({{30, 38}, {52, 20}, {52, 80}, {30, 62}}, white);
    // Both arcs share a centre just right of the cone and open to the right, 50 degrees either
    // side of level.
    c.arc(54, 50, 16, -50, 50, 6, white);
    c.arc(54, 50, 30, -50, 50, 6, white);
}

void moreAppsButton(Canvas& c) {
    Box b = roundButton(c, Rgba{0.95, 0.55, 0.2});
    UnitSquare unit(c, b);
    // i % 2 is the column and i / 2 the row, so tiles start at 18 or 52 with a gap of 6. The 18.0
    // makes the sums doubles; a plain int would be a narrowing error inside the braces.
    for (int i = 0; i < 4; ++i)
        c.roundRect({18.0 + (i % 2) * 34, 18.0 + (i / 2) * 34, 28, 28}, 6, white);
}

void backButton(Canvas& c) {
    Box b = roundButton(c, Rgba{0.3, 0.45, 0.8});
    UnitSquare unit(c, b);
    c.polygon({{14, 50}, {46, 20}, {46, 38}, {84, 38}, {84, 62}, {46, 62}, {46, 80}}, white);
}

void homeButton(Canvas& c) {
    Box b = roundButton(c, Rgba{0.85, 0.35, 0.3});
    UnitSquare unit(c, b);
    c.polygon({{50, 12}, {90, 48}, {80, 48}, {80, 86}, {20, 86}, {20, 48}, {10, 48}}, white);
    // The door repeats the button's base colour to look cut out of the white house, so change both
    // together.
    c.rect({42, 60, 16, 26}, Rgba{0.85, 0.35, 0.3});
}

void generalButton(Canvas& c) {
    Box b{1, 1, c.width() - 2, c.height() - 2};
    double r = b.h / 2;
    c.roundRect({b.x, b.y + 1.5, b.w, b.h}, r, Rgba{0, 0, 0, 0.35});
    c.roundRect(b, r, Rgba{0.9, 0.6, 0.2});
    // The radius shrinks by the same 2 as the inset, which keeps the orange border equally wide
    // round the ends.
    c.roundRect(
        b.inset(2), r - 2,
        Paint::linear(Rgba{0.25, 0.45, 0.85}, {0, b.y}, Rgba{0.12, 0.25, 0.6}, {0, b.bottom()}));
    c.roundRect({b.x + 8, b.y + 4, b.w - 16, b.h * 0.35}, b.h * 0.17, white.withAlpha(0.12));
}

void briefcaseSlot(Canvas& c) {
    Box b{0, 0, c.width(), c.height()};
    c.rect(b, Rgba{0.32, 0.2, 0.12});
    c.rect(b.inset(2),
           Paint::linear(Rgba{0.55, 0.36, 0.2}, {0, 0}, Rgba{0.42, 0.27, 0.15}, {0, b.h}));
    c.rect(b.inset(5), Rgba{0.3, 0.19, 0.11});
    c.rect(b.inset(6), Rgba{0.4, 0.26, 0.15});
    for (double t = 7; t < b.w - 7; t += 4) {
        c.rect({t, 3.5, 2, 0.8}, Rgba{0.9, 0.8, 0.6, 0.6});
        // The 4.3 is the top row's 3.5 plus the stitch height of 0.8, so both rows keep the same
        // distance from their edge.
        c.rect({t, b.h - 4.3, 2, 0.8}, Rgba{0.9, 0.8, 0.6, 0.6});
    }
}

void textPad(Canvas& c) {
    Box b{1, 1, c.width() - 2, c.height() - 2};
    c.roundRect(b, 14, Rgba{0.55, 0.45, 0.3});
    c.roundRect(b.inset(4), 11, Rgba{0.12, 0.13, 0.17, 0.97});
    c.strokeRoundRect(b.inset(8), 8, 1, Rgba{1, 1, 1, 0.15});
}

void numpadBack(Canvas& c) {
    Box b{0, 0, c.width(), c.height()};
    c.rect(b, Rgba{0.16, 0.17, 0.2});
    c.roundRect(b.inset(3), 16,
                Paint::linear(Rgba{0.82, 0.84, 0.88}, {0, 0}, Rgba{0.66, 0.69, 0.74}, {0, b.h}));
    // The display: the pad's text sits at 123 points above its centre.
    Box display = Box::around(b.cx(), b.cy() - 123, b.w - 50, 46);
    // Growing the display by 3 and painting that first leaves a bezel around it.
    c.roundRect(display.inset(-3), 8, Rgba{0.3, 0.32, 0.36});
    c.roundRect(display, 6, Rgba{0.78, 0.88, 0.74});
    c.text("enter the code", b.cx(), display.bottom() + 12, 10, Rgba{0.3, 0.32, 0.36});
}

void numpadKey(Canvas& c, const std::string& label, const Rgba& col, bool digit) {
    Box b{1, 1, c.width() - 2, c.height() - 2};
    double r = std::min(b.w, b.h) * 0.22;
    c.roundRect({b.x, b.y + 1.5, b.w, b.h - 1}, r, Rgba{0, 0, 0, 0.35});
    c.roundRect(b.inset(0.5), r, col.darker(0.3));
    c.roundRect(b.inset(2), r - 1.5,
                Paint::linear(col.lighter(0.2), {0, b.y}, col, {0, b.bottom()}));
    // Digit keys have a nearly white face and need dark text; the coloured word keys take white.
    // Words are also set smaller, at 0.45 of the height instead of 0.55.
    Rgba text = digit ? ink : white;
    c.text(label, b.cx(), b.cy(), digit ? b.h * 0.55 : b.h * 0.45, text, Align::Centre, true);
}

void roundLabelButton(Canvas& c, const std::string& name) {
    Box b = roundButton(c, Rgba{0.4, 0.45, 0.6});
    // The name is written out only when drawIcon reports that it has no picture for it.
    if (!drawIcon(c, b.inset(b.w * 0.12), name))
        c.textBox(name, b, b.h * 0.3, white, true);
}

} // namespace

// Returns true once the picture is drawn, and false, with nothing drawn, when it belongs to a
// single room. The number pad and text pad are tested before the room folder, so they are drawn
// here even if their path lies inside one.
bool drawSharedPicture(Canvas& c, const Picture& p) {
    const std::string& path = p.entry->path;
    std::string file = fileOf(path);
    // The slashes on both sides demand a folder of that name; a file called numpad.png elsewhere
    // doesn't count.
    bool numpad = path.find("/numpad/") != std::string::npos;
    if (numpad) {
        std::string stem = stemOf(file);
        if (stem == "numpad")
            numpadBack(c);
        else if (stem.size() == 1 && std::isdigit(static_cast<unsigned char>(stem[0])))
            numpadKey(c, stem, Rgba{0.96, 0.96, 0.97}, true);
        else if (stem == "clear")
            numpadKey(c, "Clear", Rgba{0.85, 0.25, 0.22}, false);
        else if (stem == "enter")
            numpadKey(c, "Enter", Rgba{0.2, 0.65, 0.3}, false);
        else
            numpadKey(c, prettyName(file), Rgba{0.5, 0.55, 0.65}, false);
        return true;
    }
    if (path == "assets/rooms/textpad.png" || file == "textpad.png") {
        textPad(c);
        return true;
    }
    // A room's own pictures live in its folder; everything else is shared, even when a room
    // is the first to show it (the home button, the inventory slot).
    if (path.rfind("assets/rooms/room", 0) == 0)
        return false;
    // From here only the file name decides, not its folder. Exact names must come before the
    // looser tests at the end: background.jpg and briefcase.jpg would otherwise be caught by the
    // "background" or JPEG test and get the level select's picture. What is left goes by shape:
    // 100 x 60 is wider than 1.6 times its height and becomes a blank bar, while 90 x 60 becomes a
    // round button with an icon or its name.
    if (file == "background.jpg")
        menuBackground(c);
    else if (file == "background2.jpg")
        levelsBackground(c);
    else if (file == "play.png")
        playButton(c);
    else if (file == "speaker.png")
        speakerButton(c);
    else if (file == "more-apps.png")
        moreAppsButton(c);
    else if (file == "back.png")
        backButton(c);
    else if (file == "home.png")
        homeButton(c);
    else if (file == "general-btn.png")
        generalButton(c);
    else if (file == "briefcase.jpg")
        briefcaseSlot(c);
    else if (stemOf(file).find("background") != std::string::npos || isJpeg(file))
        levelsBackground(c);
    else if (c.width() > c.height() * 1.6)
        generalButton(c);
    else
        roundLabelButton(c, prettyName(file));
    return true;
}

} // namespace assetgen
