// Room 91: a drag-sort room; the two tools (a saw, pliers) go left, to the toolbox; the two
// parts (a cog, a spring) right, to the watch they are parts of.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level91art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(91, {{"Room_01", "Room_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(91, {{"Room_02", "Room_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(91,
                                      {{{"Part_01.png", Side::Right},
                                        {"tool_01.png", Side::Left},
                                        {"tool_02.png", Side::Left},
                                        {"Part_02.png", Side::Right}}},
                                      zones);
}

} // namespace game::level91art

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
