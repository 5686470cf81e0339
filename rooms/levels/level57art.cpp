/*
 * Supplies room 57's views, its empty briefcase and its draggable food. Level57 hands these
 * functions themselves to DragSortRoom, so their signatures must fit what that constructor takes.
 */
#include "rooms/levels/level57art.h"

namespace game::level57art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(57, {{"a", "room_57_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(57, {{"b", "room_57_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// The zones come from the caller, so the layout stays with the room. All four foods are marked
// Left, so none belongs on the other side.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(57,
                                      {{{"apple.png", Side::Left},
                                        {"banana.png", Side::Left},
                                        {"olive.png", Side::Left},
                                        {"tomato.png", Side::Left}}},
                                      zones);
}

} // namespace game::level57art
