#pragma once
// Room 61's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level61art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// The panel's colours, in list order.
inline const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0},
                                                 {1, 1, 0}, {1, 1, 1}, {0, 1, 0}};
// The card drawn large, turned a quarter turn anticlockwise; hidden.
eng::NodePtr getCardZoom();

} // namespace game::level61art
