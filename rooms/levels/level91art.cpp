/*
 * Supplies room 91's two views, an empty item list and four draggable pictures, each tagged with
 * the side it belongs to.
 */
#include "rooms/levels/level91art.h"

namespace game::level91art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(91, {{"Room_01", "Room_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(91, {{"Room_02", "Room_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    // The caller passes in the drop zones; this list fixes just the sides, two left and two right,
    // so moving a zone needs no change here.
    return dragsort::draggableObjects(91,
                                      {{{"Part_01.png", Side::Right},
                                        {"tool_01.png", Side::Left},
                                        {"tool_02.png", Side::Left},
                                        {"Part_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level91art
