/*
 * Sets up an offscreen frame, draws the engine into it, then saves; failed setup returns false
 * before drawing.
 */
#include "engine/render/screenshot.h"

#include "engine/render/offscreen_frame.h"

namespace eng {

bool writeScreenshot(Engine& e, const std::string& path, double scale, int outW, int outH) {
    OffscreenFrame frame(scale, outW, outH, true);
    if (!frame.ok())
        return false;
    frame.present(e);
    return frame.save(path);
}

} // namespace eng
