// Room 62: a drag-sort room; four animals: the birds (dove, sparrow) go left under a feather, the
// animals of the ground (rabbit, snake) right under a tuft of grass.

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
                            "grass"}) {}
};

REGISTER_ROOM(62, Level62);

} // namespace game
