#pragma once
// Room 75's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level75art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// Three letter tiles between the fixed letters P and R.
room::Panel getPuzzle();

} // namespace game::level75art
