#pragma once
// Room 84's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level84art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The paper read large while it is selected (hidden).
eng::NodePtr getPaperZoom();

} // namespace game::level84art
