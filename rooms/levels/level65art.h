#pragma once
// Room 65's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level65art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// A column letter and a two-digit row between fixed quote marks and labels.
room::Panel getPuzzle();
// The ticket drawn large; hidden.
eng::NodePtr getTicketZoom();

} // namespace game::level65art
