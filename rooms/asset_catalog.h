#pragma once
// The one list of the game's assets, derived from the scenes themselves: every scene is built
// in a sandbox engine and every picture it can show is collected with the sizes it is drawn at.
// For the views of rooms, the hot zones of their rows come along with a hint of what each does.

#include "engine/scene/scene.h"
#include "rooms/framework/clue.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct HotSpot {
    double x1, x2, y1, y2; // x1 == x2 == 0 and y1 == y2 == 0: anywhere
    std::string hint;      // "look", "panel", "door", "use chisel", ...
};

struct AssetEntry {
    std::string path;                             // under the asset folder: assets/...
    std::vector<std::pair<double, double>> sizes; // points, each distinct size once
    bool sound = false;
    int room = 0;                  // the room that shows it, 0 for shared pictures
    bool view = false;             // a full view of a room
    bool exitView = false;         // a view that shows the open door
    std::string label;             // an item's name, a view's letter
    std::vector<HotSpot> spots;    // views: their hot zones
    std::vector<room::Clue> clues; // what the picture must show
};

// The scenes around the rooms (the menu, the level select), which the shell above this layer
// hands in: `prepare` runs in the sandbox first (the configuration the menu's module sets).
struct ShellScenes {
    std::function<void()> prepare;
    std::vector<eng::SceneFactory> scenes;
};

std::vector<AssetEntry> collectAssets(const ShellScenes& shell);
// The --list-assets lines: "path WxH" for each size of each picture, then the sounds.
std::vector<std::string> assetListLines(const ShellScenes& shell);

} // namespace game
