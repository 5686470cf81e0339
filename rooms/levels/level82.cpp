// Room 82: a drag-sort room; the two cells, which a torch takes, go left; the solar panel and
// the charger, which give power, go right.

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
                            "torch",
                            "lightning"}) {}
};

REGISTER_ROOM(82, Level82);

} // namespace game
