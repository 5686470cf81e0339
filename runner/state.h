#pragma once
// What a player can see and what the game holds, as the play scripts inspect it.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace runner {

struct VisibleObject {
    eng::Node* node;
    eng::Rect bounds;
    double alpha;    // own opacity times that of its groups
    double rotation; // own rotation plus that of its groups
    eng::Point centre;
};

// Every object visible on screen, bottom to top (scene layer only; no groups).
std::vector<VisibleObject> visibleObjects(eng::Engine& e);

// The file name without folder and without @2x/@4x, for images and picture fills; else "".
std::string pictureName(const eng::Node& n);

nlohmann::json objectJson(const VisibleObject& v);
nlohmann::json globalsJson();
// The `dump` object without what only the recording audio knows (sounds, audioFiles): the
// state of a game on any back end.
nlohmann::json gameState(eng::Engine& e);
nlohmann::json dumpState(eng::Engine& e, const eng::HeadlessAudio& audio);

} // namespace runner
