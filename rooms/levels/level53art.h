#pragma once
// Room 53's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level53art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The four fans: rotation tiles lying on the room, shown (no panel, no check button).
room::Panel getPuzzle();

} // namespace game::level53art
