#pragma once
// Room 96's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level96art {

// The two pictures between which the player flips, and the one shown first (the current
// view at start).
struct MainRoom {
    room::NamedViews views;
    std::string currentView;
};

MainRoom getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();

} // namespace game::level96art
