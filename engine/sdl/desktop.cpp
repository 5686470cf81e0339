#include "engine/sdl/desktop.h"

#include "engine/sdl/desktop_app.h"

namespace eng {

int runDesktop(const DesktopOptions& options) {
    DesktopApp app(options);
    if (!app.start())
        return 1;
    while (app.iterate())
        app.waitForWork();
    if (options.onGameOver)
        options.onGameOver();
    return 0;
}

} // namespace eng
