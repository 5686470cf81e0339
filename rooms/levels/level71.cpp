// Room 71: a drag-sort room; two liquids go left, two solids right.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level71art {

using namespace room;

using dragsort::Side;

// The closed door is a separate factory from the open one, since the room's base class takes the
// two as separate arguments.
NamedViews getMainRoom() {
    return views(71, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(71, {{"door_02", "door_02.jpg"}});
}

// Empty because nothing is collected here; the things to sort are draggable objects instead.
std::vector<ItemSpec> getBriefcase() {
    return {};
}

// The Side beside each picture is the answer for that object, so changing it changes the puzzle's
// solution.
std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(71,
                                      {{{"liquid_01.png", Side::Left},
                                        {"liquid_02.png", Side::Left},
                                        {"solid_01.png", Side::Right},
                                        {"solid_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level71art

namespace game {

// Has no rows or state of its own: the constructor hands DragSortRoom all that sets this room
// apart.
class Level71 : public room::DragSortRoom {
  public:
    // The factories are passed uncalled, and the list is matched by position. Both view factories
    // have the same type, so swapping them would still compile. The last two names mark the sides,
    // drop for the liquids on the left and cube for the solids on the right.
    Level71()
        : DragSortRoom(71, {level71art::getMainRoom,
                            level71art::getDoorOpen,
                            level71art::getBriefcase,
                            level71art::getDraggableObj,
                            {0, 100, 250, 350, 200, 250, 250, 350},
                            "drop",
                            "cube"}) {}
};

REGISTER_ROOM(71, Level71);

} // namespace game
