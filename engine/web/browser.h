#pragma once
// The game in a browser page: the desktop back end, one loop iteration per animation frame
// of the page, with the page's own ways for what a phone's system gives (storage, links,
// the web pop-up, files fetched on demand).

#include "engine/sdl/desktop.h"

namespace eng {

// Starts the game and hands the loop to the page; returns at once.
int runInBrowser(const DesktopOptions& options);

} // namespace eng
