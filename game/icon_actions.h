#pragma once
// What the shared art's own buttons do: the sound switch and More Games. They sit below the
// menu because the pictures that carry them are shared art.

#include "engine/display/node.h"

namespace game::menu_actions {

// The sound switch's opacity when it is built: 0.3 with sound off, else 1.
double soundIconOpacityWhenBuilt();
// Turns the sound off (opacity 0.5, music stopped) or on (opacity 1, music started); saves.
void toggleSound(eng::Node& icon);

// Asks whether to open the store's page of the other game.
void offerMoreGames();

} // namespace game::menu_actions
