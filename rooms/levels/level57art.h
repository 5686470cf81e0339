#pragma once
// Room 57's pictures: two views and four kinds of food to sort.

#include "rooms/framework/drag_sort.h"

namespace game::level57art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones);

} // namespace game::level57art
