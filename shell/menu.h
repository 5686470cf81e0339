#pragma once
// The main menu.

#include "engine/scene/scene.h"

#include <memory>

namespace game {

// Loading the menu module fills the configuration and screen fields of `globals`.
void loadMenuModule();
std::unique_ptr<eng::Scene> makeMenuScene();

} // namespace game
