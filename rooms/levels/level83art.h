/*
 * Declares the factories for room 83's views, item list and letter panel, which return by value.
 */
#pragma once
// Room 83's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level83art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();

} // namespace game::level83art
