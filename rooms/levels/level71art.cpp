/*
 * Supplies a drag-sort room with its closed and open door views, an empty item list and four
 * objects, each carrying the side it belongs on.
 */
#include "rooms/levels/level71art.h"

namespace game::level71art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(71, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(71, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// The zones come from the caller and are passed straight on, so no position is fixed here.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(71,
                                      {{{"liquid_01.png", Side::Left},
                                        {"liquid_02.png", Side::Left},
                                        {"solid_01.png", Side::Right},
                                        {"solid_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level71art
