#pragma once
// Room 77's pictures: each view has a factory of its own; the open door is view h. There is no
// view e.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level77art {

eng::NodePtr getMainRoom1(); // view a, the main view
eng::NodePtr getMainRoom2(); // view b
eng::NodePtr getMainRoom3(); // view c
eng::NodePtr getMainRoom4(); // view d
eng::NodePtr getMainRoom6(); // view f
eng::NodePtr getMainRoom7(); // view g
eng::NodePtr getMainRoom8(); // view h, the open door
std::vector<room::ItemSpec> getBriefcase();

} // namespace game::level77art
