#pragma once
// What players expect of a desktop game's window: F11 and Alt+Enter switch full screen, and
// the window comes back where and as large as it was left, in `window.json` of the data
// folder (apart from the game's settings).

#include <SDL.h>

#include <optional>
#include <string>

namespace eng {

struct WindowGeometry {
    int x = 0, y = 0, w = 0, h = 0; // window units, the windowed size and place
    bool fullscreen = false;
};

constexpr const char* kWindowFile = "window.json";

// F11, or Alt with Enter (either Enter), pressed afresh.
bool isFullscreenToggle(const SDL_KeyboardEvent& key);
void toggleFullscreen(SDL_Window* window);

// The geometry saved in the data folder, when there is one that still fits a screen of
// this machine (a screen unplugged since, or a damaged file, gives nothing).
std::optional<WindowGeometry> loadWindowGeometry(const std::string& dataDir);
void saveWindowGeometry(const std::string& dataDir, const WindowGeometry& g);

// Follows the window's windowed place and size through its events, for saving at the end.
class WindowGeometryTracker {
  public:
    void start(SDL_Window* window);
    void onWindowEvent(const SDL_WindowEvent& ev);
    WindowGeometry current() const;

  private:
    SDL_Window* window_ = nullptr;
    WindowGeometry windowed_;
};

} // namespace eng
