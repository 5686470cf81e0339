#pragma once
// Room 86's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level86art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The six highlight spots in the order the highlight visits them, each hidden.
std::vector<eng::NodePtr> getHighlightSpots();

} // namespace game::level86art
