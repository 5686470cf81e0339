// Room 63: a drag-sort room; four utensils, two for each zone; the zones meet at x 200, which lies
// in neither.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level63art.h"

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
