#pragma once
// Room 76's pictures. They are not lettered: each view is named by its file name.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level76art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// H2, O2, then the key, which shares slot 1 with H2 and lies above it.
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level76art
