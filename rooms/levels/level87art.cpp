/*
 * Builds room 87's views, an empty briefcase and the table close-up.
 */
#include "rooms/levels/level87art.h"

namespace game::level87art {

using namespace room;

NamedViews getMainRoom() {
    return views(87, {{"snooker-1copy", "snooker-1copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(87, {{"snooker-2", "snooker-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getTableZoom() {
    auto n = eng::newImage("assets/rooms/room87/zoom-incopy.jpg", 350, 200, 160, 200);
    // Starts hidden; the room's rows show it and put it away.
    n->visible = false;
    return n;
}

} // namespace game::level87art
