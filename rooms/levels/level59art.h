#pragma once
// Room 59's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level59art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The picture panel: three black tiles, each with five pictures lying on it.
room::Panel getPuzzle();
// The pictures each tile steps through after its blank first entry.
inline const std::vector<std::string> kPictures = {"apple", "banana", "bottle", "juice2", "tree"};

} // namespace game::level59art
