#pragma once
// Room 72's pictures: its two views and the four objects to sort.

#include "rooms/framework/drag_sort.h"

namespace game::level72art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones);

} // namespace game::level72art
