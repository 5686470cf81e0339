/*
 * Writes what a frame would draw as text in needed() and compares it with the text kept from the
 * last drawn frame, which drawn() replaces by a swap, so drawn() must follow needed() for the same
 * frame.
 */
#include "engine/render/redraw_tracker.h"

#include "engine/display/drawn_state.h"

#include <cstdlib>
#include <cstring>

namespace eng {

bool drawEveryFrameAsked() {
    const char* v = std::getenv("FIFTYROOMS_DRAW_EVERY_FRAME");
    return v && *v && std::strcmp(v, "0") != 0;
}

namespace {
bool sameViewport(const Viewport& a, const Viewport& b) {
    return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY &&
           a.outW == b.outW && a.outH == b.outH;
}
} // namespace

bool RedrawTracker::needed(const Node& root, const Viewport& viewport, const std::string& backdrop,
                           const Node* over) {
    if (everyFrame_)
        return true;
    writeDrawnState(root, next_);
    next_ += '|';
    next_ += backdrop;
    next_ += '|';
    if (over)
        appendDrawnState(*over, next_);
    nextViewport_ = viewport;
    return !valid_ || next_ != last_ || !sameViewport(viewport, lastViewport_);
}

void RedrawTracker::drawn(bool settled) {
    if (everyFrame_)
        return;
    last_.swap(next_);
    lastViewport_ = nextViewport_;
    // A provisional frame leaves valid_ false, so the next needed() answers true whatever the
    // texts say.
    valid_ = settled;
}

} // namespace eng
