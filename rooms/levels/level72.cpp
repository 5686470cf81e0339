// Room 72: a drag-sort room; cotton goes left under a shirt (what cotton is made into); ice,
// coffee and salt go right under a spoon (what goes into food and drink).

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
                            "spoon"}) {}
};

REGISTER_ROOM(72, Level72);

} // namespace game
