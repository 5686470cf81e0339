// Room 91: a drag-sort room; the two tools go left, the two parts right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level91art.h"

namespace game {

class Level91 : public room::DragSortRoom {
  public:
    Level91()
        : DragSortRoom(91, {level91art::getMainRoom,
                            level91art::getDoorOpen,
                            level91art::getBriefcase,
                            level91art::getDraggableObj,
                            {0, 100, 250, 350, 200, 300, 250, 350},
                            "hammer",
                            "gear"}) {}
};

REGISTER_ROOM(91, Level91);

} // namespace game
