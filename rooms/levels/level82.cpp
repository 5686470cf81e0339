// Room 82: a drag-sort room; the two cells, which a torch takes, go left; the solar panel and
// the charger, which give power, go right.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level82art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(82, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(82, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(82,
                                      {{{"cells.png", Side::Left},
                                        {"solarpanel.png", Side::Right},
                                        {"cells_01.png", Side::Left},
                                        {"charger.png", Side::Right}}},
                                      zones);
}

} // namespace game::level82art

namespace game {

class Level82 : public room::DragSortRoom {
  public:
    Level82()
        : DragSortRoom(82, {level82art::getMainRoom,
                            level82art::getDoorOpen,
                            level82art::getBriefcase,
                            level82art::getDraggableObj,
                            {50, 125, 250, 350, 200, 300, 250, 350},
                            "torch",
                            "lightning"}) {}
};

REGISTER_ROOM(82, Level82);

} // namespace game
