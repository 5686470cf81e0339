#pragma once
// Where the 320 x 480 content area lands in an output of pixels: scaled, centred, with black
// bars on the sides that are left over. The one place where output pixels and content points
// are converted into each other.

#include "engine/display/node.h"

namespace eng {

struct Viewport {
    double scale = 1;                // output pixels per content point
    double offsetX = 0, offsetY = 0; // output pixel of the content's top left corner
    int outW = 0, outH = 0;          // the whole output, bars included

    Point toContent(double px, double py) const {
        return {(px - offsetX) / scale, (py - offsetY) / scale};
    }
    Point toPixels(Point p) const { return {offsetX + p.x * scale, offsetY + p.y * scale}; }
    // The content area's rectangle in whole output pixels.
    int contentLeft() const;
    int contentTop() const;
    int contentWidth() const;
    int contentHeight() const;
    bool insideContent(double px, double py) const;
};

// The content at `scale`, centred in an output of outW x outH pixels (offsets whole pixels).
Viewport centredViewport(double scale, int outW, int outH);
// The content at the largest scale that fits the output, centred.
Viewport fittedViewport(int outW, int outH);

// A position in window units (SDL's mouse coordinates) to content points, for a window of
// windowW x windowH units whose drawable is the viewport's output (HiDPI: more pixels than
// units).
Point windowToContent(const Viewport& v, double wx, double wy, int windowW, int windowH);

} // namespace eng
