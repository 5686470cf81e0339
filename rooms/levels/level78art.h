#pragma once
// Room 78's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level78art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
// The chisel, the book (in slot 1 above the chisel) and the wrench.
std::vector<room::ItemSpec> getBriefcase();
// The book drawn large; hidden.
eng::NodePtr getBookZoom();

} // namespace game::level78art
