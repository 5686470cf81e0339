/*
 * Prints that the desktop window is missing and returns 2.
 */
#include "engine/sdl/desktop.h"

#include <cstdio>

namespace eng {

int runDesktop(const DesktopOptions&) {
    std::fprintf(stderr, "fiftyrooms: the desktop window is not built yet; use --headless\n");
    return 2;
}

} // namespace eng
