#pragma once
// Fixture scenes for the runner's own scripts: a lab with one object of each kind.

#include "engine/scene/scene_manager.h"

namespace fixture {

void registerLabScenes(eng::SceneManager& scenes);

} // namespace fixture
