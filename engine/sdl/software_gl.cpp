/*
 * Asks the environment and then the X server whether OpenGL would run on the CPU, without making a
 * GL context; a build without X11 has the variable alone to go by.
 */
#include "engine/sdl/software_gl.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <string>

#if FR_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace eng {

bool openGlWouldBeSoftware(SDL_Window* window) {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        forced && *forced && std::string(forced) != "0")
        return true;
#if FR_HAVE_X11
    SDL_SysWMinfo wm;
    // SDL checks this version before it fills the struct.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11)
        return false;
    int opcode = 0, event = 0, error = 0;
    for (const char* direct : {"DRI3", "DRI2"})
        if (XQueryExtension(wm.info.x11.display, direct, &opcode, &event, &error))
            return false;
    return true;
#else
    (void)window;
    return false;
#endif
}

} // namespace eng
