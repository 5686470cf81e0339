#pragma once
// The level select.

#include "engine/scene/scene.h"

#include <memory>

namespace game {

std::unique_ptr<eng::Scene> makeLevelsScene();

} // namespace game
