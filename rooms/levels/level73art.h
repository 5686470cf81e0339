#pragma once
// Room 73's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level73art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level73art
