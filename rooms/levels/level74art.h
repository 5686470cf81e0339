#pragma once
// Room 74's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level74art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// Four letter tiles between the fixed letters S, P and R.
room::Panel getPuzzle();

} // namespace game::level74art
