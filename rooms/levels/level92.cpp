// Room 92: a drag-sort room; the weight machine goes left, to the ruler (things that measure);
// the seesaw, the dumbbell and the skipping rope right, to the ball (things to play and train
// with).

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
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
    return dragsort::draggableObjects(92,
                                      {{{"weightmachine.png", Side::Left},
                                        {"exe_01.png", Side::Right},
                                        {"seesaw.png", Side::Right},
                                        {"exe_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level92art

namespace game {

class Level92 : public room::DragSortRoom {
  public:
    Level92()
        : DragSortRoom(92, {level92art::getMainRoom,
                            level92art::getDoorOpen,
                            level92art::getBriefcase,
                            level92art::getDraggableObj,
                            {0, 100, 250, 350, 175, 275, 200, 350},
                            "ruler",
                            "football"}) {}
};

REGISTER_ROOM(92, Level92);

} // namespace game
