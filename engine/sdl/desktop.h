#pragma once
// The desktop game in a window.

#include "engine/services/json_store.h"
#include "engine/services/services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

// What a presented frame looked like, for tests that watch the window.
struct DesktopFrame {
    long frame = 0;               // presented frames so far
    int windowW = 0, windowH = 0; // window units
    int pixelW = 0, pixelH = 0;   // the drawable
    double scale = 1;             // pixels per content point
    std::string renderer;         // SDL's render driver
    int windowX = 0, windowY = 0; // the window's place on the screen
    bool fullscreen = false;
    bool complete = true; // every picture it shows was drawn (none still on its way)
};

struct DesktopOptions {
    std::string dataDir;
    std::string platformName;
    std::optional<double> windowScale;
    bool showZones = false; // the developer overlay from the start (F2 toggles it)
    // Registers the game's scenes and starts it, once the engine is current.
    std::function<void()> startGame;
    // Opens links; empty: the system's opener (tests put a fake here).
    std::function<bool(const std::string& url)> openLink;
    // Called once the game is over, while its engine is still current.
    std::function<void()> onGameOver;
    // Called after each presented frame (tests).
    std::function<void(const DesktopFrame&)> onPresented;
    // The settings store of a host with a way of its own (a browser); empty: settings.json
    // files in dataDir.
    std::function<std::unique_ptr<JsonStore>(const std::string& dataDir)> makeStore;
};

// Runs the game until the window closes; returns the process exit code.
int runDesktop(const DesktopOptions& options);

} // namespace eng
