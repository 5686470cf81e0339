/*
 * Draws one picture in a square of 64 units and saves it at whatever pixel size is asked for. The
 * canvas scale turns units into pixels, so the drawing itself knows nothing of the output size.
 * Shapes are painted from back to front, each over what is already there, so the order of the
 * calls is part of the picture.
 */
#include "tools/assetgen/app_icon.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {

namespace {

using namespace colour;

const Rgba kNight{0.1, 0.12, 0.26};
const Rgba kDusk{0.12, 0.32, 0.42};
const Rgba kDoor{0.85, 0.35, 0.3};
const Rgba kGlow{1.0, 0.9, 0.55};

void drawAppIcon(Canvas& c) {
    c.roundRect({2, 2, 60, 60}, 12, Paint::linear(kNight, {0, 2}, kDusk, {0, 62}));
    c.circle(14, 14, 1.2, white.withAlpha(0.7));
    c.circle(50, 11, 1.0, white.withAlpha(0.6));
    c.circle(44, 21, 0.8, white.withAlpha(0.5));
    // The doorway, lit from within, and the door swung open to its left.
    const Box frame{20, 14, 24, 40};
    // A negative inset grows the box, which leaves a wooden rim of 2.5 units once the glow is
    // painted over the middle.
    c.rect(frame.inset(-2.5), wood.darker(0.35));
    c.rect(frame, kGlow);
    // The free edge stands 11 units in and is shorter than the hinge edge, 4 units at the top and
    // 2 at the bottom, which makes the door look turned.
    c.polygon({{frame.x, frame.y},
               {frame.x + 11, frame.y + 4},
               {frame.x + 11, frame.bottom() - 2},
               {frame.x, frame.bottom()}},
              kDoor);
    c.polygon({{frame.x + 2, frame.y + 6},
               {frame.x + 9, frame.y + 8.5},
               {frame.x + 9, frame.bottom() - 6},
               {frame.x + 2, frame.bottom() - 5}},
              kDoor.lighter(0.15));
    c.circle(frame.x + 8.5, frame.cy() + 1, 1.6, gold);
    // Light on the floor before the door.
    c.polygon({{frame.x + 11, frame.bottom()}, {frame.right(), frame.bottom()}, {54, 60}, {24, 60}},
              kGlow.withAlpha(0.45));
}

} // namespace

const std::vector<int>& appIconSizes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

bool writeAppIcon(int size, const std::string& path) {
    // At 16 pixels the scale is 0.25, so a star of radius 1.2 is 0.3 pixels and shows only as
    // faint coverage.
    Canvas c(size, size, size / 64.0);
    if (!c.surface())
        return false;
    drawAppIcon(c);
    return savePicture(c, path);
}

} // namespace assetgen
