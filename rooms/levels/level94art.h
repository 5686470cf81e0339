#pragma once
// Room 94's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level94art {

// A toggle tile's entry 1 is the dark look (multiply, state 1), entry 2 the bright one (colour
// dodge, state 0).
inline constexpr int kBrightEntry = 2;

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();
// The names of the panel's tiles, tile 1 first.
const std::vector<std::string>& tileNames();

} // namespace game::level94art
