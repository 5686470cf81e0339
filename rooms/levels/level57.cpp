// Room 57: a drag-sort room; all four kinds of food belong in the left zone.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level57art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(57, {{"a", "room_57_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(57, {{"b", "room_57_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(57,
                                      {{{"apple.png", Side::Left},
                                        {"banana.png", Side::Left},
                                        {"olive.png", Side::Left},
                                        {"tomato.png", Side::Left}}},
                                      zones);
}

} // namespace game::level57art

namespace game {

class Level57 : public room::DragSortRoom {
  public:
    Level57()
        : DragSortRoom(57, {level57art::getMainRoom,
                            level57art::getDoorOpen,
                            level57art::getBriefcase,
                            level57art::getDraggableObj,
                            {0, 75, 175, 300, 250, 320, 175, 300},
                            "plate",
                            "book"}) {}
};

REGISTER_ROOM(57, Level57);

} // namespace game
