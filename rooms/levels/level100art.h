#pragma once
// Room 100's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level100art {

// The colour tiles' list: black, red, orange, yellow, blue, green.
inline const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0},
                                                 {1, 1, 0}, {0, 0, 1}, {0, 1, 0}};

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The items in the order of the room's item table: key_chain, key_gold, Paper.
std::vector<room::ItemSpec> getBriefcase();
eng::NodePtr getPaperZoom();
room::Panel getPuzzle();

} // namespace game::level100art
