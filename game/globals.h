#pragma once
// The in-memory table shared by every module: screen metrics, configuration, the room in
// play, the current room's exit view, the scene to reload and the puzzle flags.

#include "engine/display/node.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct Globals {
    // Screen metrics and configuration, set when the menu module loads.
    double _W = 320, _H = 480, _hW = 160, _hH = 240;
    int rateUsPopupFrequency = 200;
    std::string gameRecommText;
    std::string iTunesLink;
    std::string googlePlayLink;
    std::string iOSAppId;
    std::string googlePlayPackageName;
    std::string guideLink;
    std::string otherGameAppId;
    std::string otherGamePackageName;

    int levelInPlay = 51;
    eng::NodeRef exitPicture; // the object the number pad or the drag-sort shows on success
    std::string sceneToReLoad;
    std::map<std::string, bool> flags; // levelNNpuzzleMCompleted

    bool flag(const std::string& name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
};

Globals& globals();

// The name of a puzzle flag: levelNNpuzzleMCompleted.
std::string puzzleFlagName(int room, int puzzle = 1);

} // namespace game
