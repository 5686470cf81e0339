// Room 62: a drag-sort room; four animals: the dove and the sparrow go left, the rabbit and the
// snake right.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level62art.h"

namespace game {

class Level62 : public room::DragSortRoom {
  public:
    Level62()
        : DragSortRoom(62, {level62art::getMainRoom,
                            level62art::getDoorOpen,
                            level62art::getBriefcase,
                            level62art::getDraggableObj,
                            {0, 150, 250, 350, 225, 320, 250, 350},
                            "feather",
                            "pawprint"}) {}
};

REGISTER_ROOM(62, Level62);

} // namespace game
