#pragma once
// Room 58's pictures and the letter grid drawn on its view b.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"
#include "rooms/framework/zone.h"

namespace game::level58art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The nine cells of view b's grid, cell 1 first, row by row.
const std::vector<room::Cell>& getGrid();

} // namespace game::level58art
