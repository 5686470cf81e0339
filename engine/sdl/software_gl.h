#pragma once
// OpenGL done on the CPU (Mesa's llvmpipe, as on an X server without direct rendering, a
// virtual one among them) draws no faster than SDL's own software renderer, yet it holds a
// shader compiler (some 50 MB) and a copy of every texture: the window is drawn by SDL's
// renderer then.

#include <SDL.h>

namespace eng {

// Whether OpenGL in `window` could only be done in software: an X server that offers no
// direct rendering (neither DRI3 nor DRI2), or software rendering asked for by Mesa's own
// LIBGL_ALWAYS_SOFTWARE. Asked before anything of OpenGL is loaded.
bool openGlWouldBeSoftware(SDL_Window* window);

} // namespace eng
