// Room 91: a drag-sort room; the two tools (a saw, pliers) go left, to the toolbox; the two
// parts (a cog, a spring) right, to the watch they are parts of.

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
                            "toolbox",
                            "pocket watch"}) {}
};

REGISTER_ROOM(91, Level91);

} // namespace game
