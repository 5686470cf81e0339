/*
 * Supplies room 62's two views and the four animals to be sorted; the item list is empty because
 * the room is played by dragging alone.
 */
#include "rooms/levels/level62art.h"

namespace game::level62art {

using namespace room;
using dragsort::Side;

NamedViews getMainRoom() {
    return views(62, {{"Rabbit+Sparrow_01", "Rabbit+Sparrow_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(62, {{"Rabbit+Sparrow_02", "Rabbit+Sparrow_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// The side next to each picture is the zone where that animal belongs, so the answer is kept here,
// while the bounds of the zones come from the caller.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(62,
                                      {{{"dove.png", Side::Left},
                                        {"Rabbit.png", Side::Right},
                                        {"snake.png", Side::Right},
                                        {"Sparrow.png", Side::Left}}},
                                      zones);
}

} // namespace game::level62art
