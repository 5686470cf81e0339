// Room 81: a drag-sort room; the matchbox and the oil, which feed a fire, go left; the
// extinguisher and the water, which put one out, go right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level81art.h"

namespace game {

class Level81 : public room::DragSortRoom {
  public:
    Level81()
        : DragSortRoom(81, {level81art::getMainRoom,
                            level81art::getDoorOpen,
                            level81art::getBriefcase,
                            level81art::getDraggableObj,
                            {25, 125, 250, 300, 225, 300, 250, 300},
                            "flame",
                            "nofire"}) {}
};

REGISTER_ROOM(81, Level81);

} // namespace game
