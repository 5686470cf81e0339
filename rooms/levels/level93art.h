/*
 * Declares the factories for room 93's views, items and puzzle panel, each returning its result by
 * value.
 */
#pragma once
// Room 93's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level93art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();

} // namespace game::level93art
