/*
 * Supplies room 92's two views, an empty item list and four draggable pictures, each tagged with
 * its side.
 */
#include "rooms/levels/level92art.h"

namespace game::level92art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(92, {{"room_01", "room_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(92, {{"room_02", "room_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    // The sides need not balance: one picture goes left and three go right. The zones come from
    // the caller, so this table holds no coordinates.
    return dragsort::draggableObjects(92,
                                      {{{"weightmachine.png", Side::Left},
                                        {"exe_01.png", Side::Right},
                                        {"seesaw.png", Side::Right},
                                        {"exe_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level92art
