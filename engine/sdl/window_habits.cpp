/*
 * Recognises the full-screen keys, switches the window, and keeps its geometry between runs as a
 * JSON object. The tracker is started with a window and then fed its events; current() joins the
 * last windowed place and size with the present full-screen state, in the form saveWindowGeometry
 * takes. loadWindowGeometry checks what it reads back and gives nothing when it is unusable.
 */
#include "engine/sdl/window_habits.h"

#include "engine/services/file_json_store.h"

namespace eng {

namespace {

constexpr int kMinW = 160, kMinH = 240; // half the content area

bool isFullscreen(SDL_Window* window) {
    // The DESKTOP flag contains the plain FULLSCREEN bit, so testing for nonzero matches both
    // kinds of full screen.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The window's centre lies on a screen that can hold it whole.
bool fitsAScreen(const WindowGeometry& g) {
    // A window at x 1800 and 400 wide has its centre at 2000, off a 1920-wide screen that starts
    // at 0.
    const SDL_Point centre{g.x + g.w / 2, g.y + g.h / 2};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&centre, &bounds) &&
            g.w <= bounds.w && g.h <= bounds.h)
            return true;
    }
    return false;
}

} // namespace

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    // A held key sends repeats, which would flip the window back and forth.
    if (key.repeat)
        return false;
    const SDL_Keycode k = key.keysym.sym;
    const bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
    return k == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT));
}

void toggleFullscreen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, isFullscreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::optional<WindowGeometry> loadWindowGeometry(const std::string& dataDir) {
    auto table = FileJsonStore(dataDir).load(kWindowFile);
    if (!table || !table->is_object())
        return std::nullopt;
    WindowGeometry g;
    // at() throws on a missing key and get() on a wrong type; a missing fullscreen just means
    // false.
    try {
        g.x = table->at("x").get<int>();
        g.y = table->at("y").get<int>();
        g.w = table->at("w").get<int>();
        g.h = table->at("h").get<int>();
        g.fullscreen = table->value("fullscreen", false);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (g.w < kMinW || g.h < kMinH || !fitsAScreen(g))
        return std::nullopt;
    return g;
}

void saveWindowGeometry(const std::string& dataDir, const WindowGeometry& g) {
    FileJsonStore(dataDir).save(
        kWindowFile,
        {{"x", g.x}, {"y", g.y}, {"w", g.w}, {"h", g.h}, {"fullscreen", g.fullscreen}});
}

void WindowGeometryTracker::start(SDL_Window* window) {
    window_ = window;
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
}

void WindowGeometryTracker::onWindowEvent(const SDL_WindowEvent& ev) {
    // Full screen moves and sizes the window too: that is not the place to come back to.
    if (!window_ || isFullscreen(window_))
        return;
    if (ev.event == SDL_WINDOWEVENT_MOVED) {
        windowed_.x = ev.data1;
        windowed_.y = ev.data2;
    } else if (ev.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // SIZE_CHANGED also comes for sizes set by the program, where RESIZED would not.
        windowed_.w = ev.data1;
        windowed_.h = ev.data2;
    }
}

WindowGeometry WindowGeometryTracker::current() const {
    WindowGeometry g = windowed_;
    g.fullscreen = window_ && isFullscreen(window_);
    return g;
}

} // namespace eng
