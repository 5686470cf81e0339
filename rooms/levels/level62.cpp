// Room 62: a drag-sort room; four animals: the birds (dove, sparrow) go left under a feather, the
// animals of the ground (rabbit, snake) right under a tuft of grass.

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room_registry.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level62art {

using namespace room;

using dragsort::Side;

NamedViews getMainRoom() {
    return views(62, {{"Rabbit+Sparrow_01", "Rabbit+Sparrow_01.jpg"}});
}

NamedViews getDoorOpen() {
    return views(62, {{"Rabbit+Sparrow_02", "Rabbit+Sparrow_02.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getDraggableObj(const dragsort::Zones& zones) {
    return dragsort::draggableObjects(62,
                                      {{{"dove.png", Side::Left},
                                        {"Rabbit.png", Side::Right},
                                        {"snake.png", Side::Right},
                                        {"Sparrow.png", Side::Left}}},
                                      zones);
}

} // namespace game::level62art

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
