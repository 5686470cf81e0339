/*
 * Supplies room 81's closed and open door and the four pictures to be sorted by dragging.
 */
#include "rooms/levels/level81art.h"

namespace game::level81art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(81, {{"door01", "door01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(81, {{"door02", "door02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Only the side of each picture is fixed here, two left and two right; the zones themselves come
// from the caller.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(81,
                                      {{{"fireextinguisher.png", Side::Right},
                                        {"Matchbox.png", Side::Left},
                                        {"water.png", Side::Right},
                                        {"oil.png", Side::Left}}},
                                      zones);
}

} // namespace game::level81art
