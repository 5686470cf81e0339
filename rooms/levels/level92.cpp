// Room 92: a drag-sort room; the weight machine goes left; the seesaw and the two other objects go
// right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level92art.h"

namespace game {

class Level92 : public room::DragSortRoom {
  public:
    Level92()
        : DragSortRoom(92, {level92art::getMainRoom,
                            level92art::getDoorOpen,
                            level92art::getBriefcase,
                            level92art::getDraggableObj,
                            {0, 100, 250, 350, 175, 275, 200, 350},
                            "scale",
                            "dumbbell"}) {}
};

REGISTER_ROOM(92, Level92);

} // namespace game
