#pragma once
// Room 97's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level97art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The four highlights, 1 to 4, hidden.
std::vector<eng::NodePtr> getHighlight();

} // namespace game::level97art
