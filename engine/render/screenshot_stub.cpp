/*
 * Draws nothing and creates no file: reports the path on stderr and returns false.
 */
#include "engine/render/screenshot.h"

#include <cstdio>

namespace eng {

bool writeScreenshot(Engine&, const std::string& path, double, int, int) {
    std::fprintf(stderr, "fiftyrooms: drawing is not built yet; %s not written\n", path.c_str());
    return false;
}

} // namespace eng
