#pragma once
// Room 54's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level54art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The board with its three bars (hidden) and its own check button (hidden).
room::Panel getPuzzle();

} // namespace game::level54art
