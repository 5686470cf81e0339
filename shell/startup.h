#pragma once
// Start-up of the game, as `main` runs it once when the app starts.

#include "engine/engine.h"
#include "rooms/asset_catalog.h"

namespace game {

// Registers every scene of the game with the engine's scene manager and loads the modules
// that fill `globals` (the menu module).
void registerScenes(eng::SceneManager& scenes);

// The menu and the level select, for the asset catalogue (after the menu module's set-up).
ShellScenes catalogScenes();

// Hide the status bar, load or create settings.json, show the main menu.
void startUp();

} // namespace game
