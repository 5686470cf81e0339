#pragma once
// Whether a frame must be drawn. A back end asks at each frame: the frame is drawn only when
// what the stage draws (its drawn state, and the viewport) differs from the frame last drawn,
// when that one was drawn provisionally, or when the output lost its pixels. Transitions,
// timers, scrolling, scene changes and input all change the stage's objects, so they are
// seen here without being told; an idle screen draws nothing.

#include "engine/display/node.h"
#include "engine/render/viewport.h"

#include <string>

namespace eng {

// Whether the environment asks to draw every frame (FIFTYROOMS_DRAW_EVERY_FRAME=1): the
// engine as it was before it drew only on change, to measure what that saves and to show
// that both draw the same frames.
bool drawEveryFrameAsked();

class RedrawTracker {
  public:
    explicit RedrawTracker(bool everyFrame = drawEveryFrameAsked()) : everyFrame_(everyFrame) {}

    // Whether the frame of `root` in `viewport` (over the backdrop picture, under `over`, as
    // Renderer::draw draws them) must be drawn. When it must, drawn() is to be called once it
    // is.
    bool needed(const Node& root, const Viewport& viewport, const std::string& backdrop = {},
                const Node* over = nullptr);
    // The frame asked for by needed() was drawn; `settled` false: it showed something for the
    // time being (a picture at a stand-in size) and the next frame is drawn again.
    void drawn(bool settled);
    // The output lost what it showed (a window shown again): the next frame is drawn.
    void invalidate() { valid_ = false; }

    bool everyFrame() const { return everyFrame_; }

  private:
    bool everyFrame_;
    bool valid_ = false; // last_ is what the output shows
    std::string last_, next_;
    Viewport lastViewport_, nextViewport_;
};

} // namespace eng
