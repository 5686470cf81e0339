#pragma once
// Room 87's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level87art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The close-up of the snooker table (hidden).
eng::NodePtr getTableZoom();

} // namespace game::level87art
