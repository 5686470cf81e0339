/*
 * Each function takes no arguments and returns its views, item specs, node or panel by value to
 * the caller.
 */
#pragma once
// Room 99's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level99art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
eng::NodePtr getBottlesZoom();
eng::NodePtr getTableZoom();
room::Panel getPuzzle();

} // namespace game::level99art
