#pragma once
// Room 64's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level64art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The bulb panel: four switches b1 to b4 (tiles 1 to 4), all off; the check button lies low.
room::Panel getPuzzle();
// The paper drawn large; hidden.
eng::NodePtr getPaperZoom();

} // namespace game::level64art
