/*
 * Works out where the content lands in an output and turns window positions into content points.
 * fittedViewport picks the tighter of the two scales and hands it to centredViewport, which fills
 * in the offsets. Content sizes are rounded the same way wherever they are computed, so edges,
 * centring and hit tests agree.
 */
#include "engine/render/viewport.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Viewport::contentLeft() const {
    return static_cast<int>(offsetX);
}
int Viewport::contentTop() const {
    return static_cast<int>(offsetY);
}
int Viewport::contentWidth() const {
    return static_cast<int>(std::lround(kContentW * scale));
}
int Viewport::contentHeight() const {
    return static_cast<int>(std::lround(kContentH * scale));
}

bool Viewport::insideContent(double px, double py) const {
    return px >= offsetX && py >= offsetY && px < offsetX + contentWidth() &&
           py < offsetY + contentHeight();
}

Viewport centredViewport(double scale, int outW, int outH) {
    Viewport v;
    v.scale = scale > 0 ? scale : 1;
    v.outW = outW;
    v.outH = outH;
    // Floored to a whole pixel, so contentLeft() loses nothing: at scale 2 an output 1001 wide
    // leaves 361, and the left bar gets 180.
    v.offsetX = std::floor((outW - std::lround(kContentW * v.scale)) / 2.0);
    v.offsetY = std::floor((outH - std::lround(kContentH * v.scale)) / 2.0);
    return v;
}

Viewport fittedViewport(int outW, int outH) {
    double scale = std::min(outW / kContentW, outH / kContentH);
    return centredViewport(scale > 0 ? scale : 1, outW, outH);
}

Point windowToContent(const Viewport& v, double wx, double wy, int windowW, int windowH) {
    double px = windowW > 0 ? wx * v.outW / windowW : wx;
    double py = windowH > 0 ? wy * v.outH / windowH : wy;
    return v.toContent(px, py);
}

} // namespace eng
