#pragma once
// The vertically scrolling view: follows a finger, flings with momentum, settles within its
// bounds, and can take over a touch that a child hands to it. The fling runs on the engine's
// frames, so it depends only on the engine clock.

#include "engine/engine.h"

namespace eng {

// Gives a scroll node (newScrollView) its touch handling: a touch that begins on it belongs to
// it from its start and scrolls it.
void makeScrollable(const NodePtr& scroll);
// A child hands the touch of `ev` over to the scrolling view: from now on the view has the
// touch and scrolls with the finger, as if the finger had held the content from the touch's
// start.
void handOver(Node& scroll, const TouchEvent& ev);
// Stops a fling under way (a finger came down on the content).
void stopScrolling(Node& scroll);
// Whether a fling is under way.
bool isScrolling(const Node& scroll);
// The desktop's mouse wheel at a point: scrolls the topmost visible scrolling view there by dy
// points (positive: towards the end of the content).
void wheelScroll(Engine& e, Point p, double dy);

} // namespace eng
