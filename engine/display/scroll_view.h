#pragma once
// The vertically scrolling view: follows a finger, flings with momentum, settles within its
// bounds, and can take over a touch that a child hands to it.

#include "engine/engine.h"

namespace eng {

// Gives a scroll node (newScrollView) its touch handling: a touch that reaches it scrolls it.
void makeScrollable(const NodePtr& scroll);
// A child hands the touch of `ev` over to the scrolling view: from now on it scrolls.
void handOver(Node& scroll, const TouchEvent& ev);
// The desktop's mouse wheel at a point: scrolls the topmost visible scrolling view there.
void wheelScroll(Engine& e, Point p, double dy);

} // namespace eng
