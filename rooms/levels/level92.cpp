// Room 92: a drag-sort room; the weight machine goes left, to the ruler (things that measure);
// the seesaw, the dumbbell and the skipping rope right, to the ball (things to play and train
// with).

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
                            "ruler",
                            "football"}) {}
};

REGISTER_ROOM(92, Level92);

} // namespace game
