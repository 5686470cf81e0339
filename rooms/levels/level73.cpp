// Room 73: a straight chain of seven views. Each item is handed out on entering a view and used
// in the next one: the ranch, the knife, and the key that opens the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level73art {

using namespace room;

NamedViews getMainRoom() {
    return views(73, {{"a", "room73_a.jpg"},
                      {"b", "room73_b.jpg"},
                      {"c", "room73_c.jpg"},
                      {"d", "room73_d.jpg"},
                      {"e", "room73_e.jpg"},
                      {"f", "room73_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(73, {{"g", "room73_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"ranch", "ranch.png", 1}, {"knife", "knife.png", 2}, {"key", "key.png", 3}};
}

} // namespace game::level73art

namespace game {

using namespace room;

class Level73 : public Room {
  public:
    Level73() : Room(73) {}

  protected:
    void build() override {
        addViews(level73art::getMainRoom());
        addViews(level73art::getDoorOpen());
        addHomeKey();
        addBriefcase(level73art::getBriefcase());
    }

    // The rows that hand out an item show it every time they fire, so an item used up before
    // the back key comes back when its view is entered again.
    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(125, 190, 265, 325), {}, sound, {hide("a"), show("b"), showItem("ranch")}},
            {2, "b", zone(150, 250, 165, 235), {selected("ranch")}, sound, {hide("b"), show("c"), useUp("ranch")}},
            {3, "c", zone(150, 250, 185, 240), {}, sound, {hide("c"), show("d"), showItem("knife")}},
            {4, "d", zone(120, 200, 90, 160), {selected("knife")}, sound, {hide("d"), show("e"), useUp("knife")}},
            {5, "e", zone(140, 185, 90, 160), {}, sound, {hide("e"), show("f"), showItem("key")}},
            {6, "f", zone(100, 320, 0, 125), {selected("key")}, sound, {hide("f"), show("g"), useUp("key")}},
            {7, "g", zone(150, 280, 0, 125), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f", "g"}; }
};

REGISTER_ROOM(73, Level73);

} // namespace game
