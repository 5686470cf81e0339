#pragma once
// Room 80's pictures. There is no picture e.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level80art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level80art
