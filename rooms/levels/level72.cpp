// Room 72: a drag-sort room; cotton goes left under a shirt (what cotton is made into); ice,
// coffee and salt go right under a spoon (what goes into food and drink).

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level72art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(72, {{"door_01", "door_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(72, {{"door_02", "door_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(72,
                                      {{{"ice.png", Side::Right},
                                        {"Cotton.png", Side::Left},
                                        {"coffee.png", Side::Right},
                                        {"salt.png", Side::Right}}},
                                      zones);
}

} // namespace game::level72art

namespace game {

class Level72 : public room::DragSortRoom {
  public:
    Level72()
        : DragSortRoom(72, {level72art::getMainRoom,
                            level72art::getDoorOpen,
                            level72art::getBriefcase,
                            level72art::getDraggableObj,
                            {0, 100, 250, 350, 200, 300, 250, 350},
                            "shirt",
                            "spoon"}) {}
};

REGISTER_ROOM(72, Level72);

} // namespace game
