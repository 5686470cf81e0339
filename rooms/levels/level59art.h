#pragma once
// Room 59's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level59art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The picture panel: three black tiles, each with five pictures lying on it.
room::Panel getPuzzle();

} // namespace game::level59art
