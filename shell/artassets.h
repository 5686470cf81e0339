#pragma once
// Shared art: the home button of every room, the level select's and the menu's pictures.

#include "engine/display/node.h"

#include <string>

namespace game {

struct HomeKey {
    eng::NodePtr group;   // picture, label box, label
    eng::NodePtr picture; // assets/home.png, name "homeKey"
};

// Reads `levelInPlay` for its label ("Level51").
HomeKey getHomeKey();

} // namespace game
