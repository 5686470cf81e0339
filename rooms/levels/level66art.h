#pragma once
// Room 66's pictures: six views, clothes and a laptop charger.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level66art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level66art
