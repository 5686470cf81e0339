#pragma once
// Room 55's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level55art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level55art
