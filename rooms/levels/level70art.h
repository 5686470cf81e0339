#pragma once
// Room 70's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level70art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// The paper drawn large; hidden.
eng::NodePtr getPaperZoom();

} // namespace game::level70art
