#pragma once
// Room 67's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level67art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The four puzzle pieces, then the finished puzzle and the hammer that joining them gives.
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// The finished puzzle drawn large; hidden.
eng::NodePtr getPuzzleZoom();

} // namespace game::level67art
