#pragma once
// Room 98's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level98art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The items in the order of the room's item table: paper, hammer, bone, key.
std::vector<room::ItemSpec> getBriefcase();
eng::NodePtr getPaperZoom();
eng::NodePtr getBoneZoom();
room::Panel getPuzzle();

} // namespace game::level98art
