#pragma once
// Fixture scenes for the runner's own scripts: a lab with one object of each kind, and a
// clock whose objects a timer and a transition move.

#include "engine/scene/scene_manager.h"

namespace fixture {

void registerLabScenes(eng::SceneManager& scenes);

} // namespace fixture
