#pragma once
// The desktop game in a window.

#include <functional>
#include <optional>
#include <string>

namespace eng {

struct DesktopOptions {
    std::string dataDir;
    std::string platformName;
    std::optional<double> windowScale;
    // Registers the game's scenes and starts it, once the engine is current.
    std::function<void()> startGame;
};

// Runs the game until the window closes; returns the process exit code.
int runDesktop(const DesktopOptions& options);

} // namespace eng
