// Room 72: a drag-sort room; cotton goes left; ice, coffee and salt go right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level72art.h"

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
                            "coffee"}) {}
};

REGISTER_ROOM(72, Level72);

} // namespace game
