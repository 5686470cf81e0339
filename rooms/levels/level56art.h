#pragma once
// Room 56's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level56art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The four digits lying on the room (a visible group with no background) and their puzzle.
room::Panel getPuzzle();

} // namespace game::level56art
