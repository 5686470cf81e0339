#pragma once
// Room 52's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level52art {

room::NamedViews getMainRoom();
// Exit views c and d, hidden.
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// Close-up k (1 to 3) of card k, hidden.
eng::NodePtr getCardZoom(int card);

} // namespace game::level52art
