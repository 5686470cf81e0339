/*
 * Supplies room 63's two views and the four utensils to be sorted, with an empty item list.
 */
#include "rooms/levels/level63art.h"

namespace game::level63art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(63, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(63, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Each utensil carries its own target side: 01 and 02 go right, 03 and 04 left. Changing a side
// here changes the answer; moving a zone is done in the bounds the caller passes.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(63,
                                      {{{"utensils_01.png", Side::Right},
                                        {"utensils_02.png", Side::Right},
                                        {"utensils_03.png", Side::Left},
                                        {"utensils_04.png", Side::Left}}},
                                      zones);
}

} // namespace game::level63art
