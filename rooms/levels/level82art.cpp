/*
 * Supplies room 82's views, an empty briefcase and the draggable pictures.
 */
#include "rooms/levels/level82art.h"

namespace game::level82art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(82, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(82, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    // Each picture carries the side it belongs to, two for each side; the caller's zones are
    // passed on unchanged with them.
    return dragsort::draggableObjects(82,
                                      {{{"cells.png", Side::Left},
                                        {"solarpanel.png", Side::Right},
                                        {"cells_01.png", Side::Left},
                                        {"charger.png", Side::Right}}},
                                      zones);
}

} // namespace game::level82art
