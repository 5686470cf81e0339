#pragma once
// Room 89's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level89art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level89art
