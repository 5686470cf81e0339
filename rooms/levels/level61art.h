#pragma once
// Room 61's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level61art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// The card drawn large, turned a quarter turn anticlockwise; hidden.
eng::NodePtr getCardZoom();

} // namespace game::level61art
