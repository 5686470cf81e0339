// Room 71: a drag-sort room; two liquids go left, two solids right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level71art.h"

namespace game {

class Level71 : public room::DragSortRoom {
  public:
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
