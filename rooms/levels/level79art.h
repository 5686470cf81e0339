#pragma once
// Room 79's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level79art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// Four light grey letter tiles on a pad set lower than usual; no fixed letters.
room::Panel getPuzzle();
// The paper drawn large, its bottom edge at y 360; hidden.
eng::NodePtr getPaperZoom();

} // namespace game::level79art
