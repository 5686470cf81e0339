#pragma once
// The developer overlay of the game: over a room, each zone of every shown object framed
// exactly on its zone with a short label of what it does, the actions that work anywhere on
// a banner ("anywhere: door"), and the room's number with the letters of its shown views
// ("51 a") in the top left corner; over any other scene, the scene's name there.

#include "engine/display/node.h"
#include "engine/scene/scene.h"

namespace game::room {

// The painter of the engine's developer overlay (eng::DevOverlay::Painter).
void paintZoneOverlay(eng::Node& layer, eng::Scene* shown);

} // namespace game::room
