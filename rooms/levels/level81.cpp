// Room 81: a drag-sort room; the matchbox and the oil, which feed a fire, go left; the
// extinguisher and the water, which put one out, go right.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level81art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(81, {{"door01", "door01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(81, {{"door02", "door02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(81,
                                      {{{"fireextinguisher.png", Side::Right},
                                        {"Matchbox.png", Side::Left},
                                        {"water.png", Side::Right},
                                        {"oil.png", Side::Left}}},
                                      zones);
}

} // namespace game::level81art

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
