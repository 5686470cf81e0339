// Room 57: a drag-sort room; all four kinds of food belong in the left zone.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level57art.h"

namespace game {

class Level57 : public room::DragSortRoom {
  public:
    Level57()
        : DragSortRoom(57, {level57art::getMainRoom,
                            level57art::getDoorOpen,
                            level57art::getBriefcase,
                            level57art::getDraggableObj,
                            {0, 75, 175, 300, 250, 320, 175, 300},
                            "plate",
                            "book"}) {}
};

REGISTER_ROOM(57, Level57);

} // namespace game
