#pragma once
// Room 69's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level69art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The towel and the spirit, both pieces.
std::vector<room::ItemSpec> getBriefcase();
// A fixed first letter and four letter tiles.
room::Panel getPuzzle();

} // namespace game::level69art
