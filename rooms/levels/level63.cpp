// Room 63: a drag-sort room; four utensils, two for each zone; the zones meet at x 200, which lies
// in neither.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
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

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(63,
                                      {{{"utensils_01.png", Side::Right},
                                        {"utensils_02.png", Side::Right},
                                        {"utensils_03.png", Side::Left},
                                        {"utensils_04.png", Side::Left}}},
                                      zones);
}

} // namespace game::level63art

namespace game {

class Level63 : public room::DragSortRoom {
  public:
    Level63()
        : DragSortRoom(63, {level63art::getMainRoom,
                            level63art::getDoorOpen,
                            level63art::getBriefcase,
                            level63art::getDraggableObj,
                            {0, 200, 250, 350, 200, 300, 250, 350},
                            "steak",
                            "soup"}) {}
};

REGISTER_ROOM(63, Level63);

} // namespace game
