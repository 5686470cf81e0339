/*
 * Supplies the door views, empty item list and sortable objects of room 72.
 */
#include "rooms/levels/level72art.h"

namespace game::level72art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(72, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(72, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// The split is uneven: cotton alone goes left, the other three right. Cotton.png has a capital C,
// which must match the file's name where the file system is case-sensitive.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(72,
                                      {{{"ice.png", Side::Right},
                                        {"Cotton.png", Side::Left},
                                        {"coffee.png", Side::Right},
                                        {"salt.png", Side::Right}}},
                                      zones);
}

} // namespace game::level72art
