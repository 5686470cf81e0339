#pragma once
// What a tree of display objects draws, written out as bytes: every object that can be seen
// (visible, with its groups, at an opacity above 0), in drawing order, with each property
// that changes its pixels. Two trees with the same drawn state draw the same frame, so a
// back end compares the state of each frame with that of the frame it last drew and draws
// only when they differ. Hidden objects, handlers and item data are left out: changing them
// changes no pixel.

#include "engine/display/node.h"

#include <string>

namespace eng {

// Replaces `out` with the drawn state of `root` and everything below it.
void writeDrawnState(const Node& root, std::string& out);
// Adds the drawn state of `root` to `out`.
void appendDrawnState(const Node& root, std::string& out);

} // namespace eng
