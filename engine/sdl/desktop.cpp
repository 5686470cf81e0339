/*
 * Hands the game to the browser under Emscripten, else alternates loop passes with sleeps until a
 * pass reports the end.
 */
#include "engine/sdl/desktop.h"

#include "engine/sdl/desktop_app.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/browser.h"
#endif

namespace eng {

int runDesktop(const DesktopOptions& options) {
#ifdef __EMSCRIPTEN__
    return runInBrowser(options); // the page owns the loop
#else
    DesktopApp app(options);
    if (!app.start())
        return 1;
    while (app.iterate())
        app.waitForWork();
    // Runs before app's destructor, which unsets the current engine.
    if (options.onGameOver)
        options.onGameOver();
    return 0;
#endif
}

} // namespace eng
