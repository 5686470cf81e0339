// Room 82: a drag-sort room; the two cells go left, the solar panel and the charger right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level82art.h"

namespace game {

class Level82 : public room::DragSortRoom {
  public:
    Level82()
        : DragSortRoom(82, {level82art::getMainRoom,
                            level82art::getDoorOpen,
                            level82art::getBriefcase,
                            level82art::getDraggableObj,
                            {50, 125, 250, 350, 200, 300, 250, 350},
                            "battery",
                            "solarpanel"}) {}
};

REGISTER_ROOM(82, Level82);

} // namespace game
