#pragma once
// Drawing the current frame of an engine into a PNG without a display.

#include "engine/engine.h"

#include <string>

namespace eng {

// Draws the stage (and the developer overlay while it is on) at `scale` pixels per point into a
// frame of outW x outH pixels (0: the content area's size at that scale), letterboxed, and writes
// it as a PNG.
bool writeScreenshot(Engine& e, const std::string& path, double scale, int outW = 0, int outH = 0);

} // namespace eng
