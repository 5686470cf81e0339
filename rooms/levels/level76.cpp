// Room 76: a chain of seven laboratory pictures. H2, O2 and a key are handed out one after
// another, each on entering a picture and used in that same picture; the key opens the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level76art {

using namespace room;

NamedViews getMainRoom() {
    return views(76, {{"lab-1 copy", "lab-1 copy.jpg"},
                      {"lab-2", "lab-2.jpg"},
                      {"lab-3", "lab-3.jpg"},
                      {"lab-4", "lab-4.jpg"},
                      {"lab-5", "lab-5.jpg"},
                      {"lab-6", "lab-6.jpg"}});
}

NamedViews getDoorOpen() {
    return views(76, {{"lab-7", "lab-7.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"H2", "H2 copy.png", 1}, {"O2", "O2 copy.png", 2}, {"key", "key copy.png", 1}};
}

} // namespace game::level76art

namespace game {

using namespace room;

class Level76 : public Room {
  public:
    Level76() : Room(76) {}

  protected:
    void build() override {
        addViews(level76art::getMainRoom());
        addViews(level76art::getDoorOpen());
        addHomeKey();
        addBriefcase(level76art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // Rows 2, 4 and 5 share the flask's zone: one touch moves one picture only.
        const Where flask = zone(75, 120, 225, 275);
        // clang-format off
        return {
            {1, "lab-1 copy", zone(65, 90, 235, 280), {}, sound, {hide("lab-1 copy"), show("lab-2"), showItem("H2")}},
            {2, "lab-2", flask, {selected("H2")}, sound, {hide("lab-2"), show("lab-3"), useUp("H2")}},
            {3, "lab-3", zone(25, 60, 240, 285), {}, sound, {hide("lab-3"), show("lab-4"), showItem("O2")}},
            {4, "lab-4", flask, {selected("O2")}, sound, {hide("lab-4"), show("lab-5"), useUp("O2")}},
            {5, "lab-5", flask, {}, sound, {hide("lab-5"), show("lab-6"), showItem("key")}},
            {6, "lab-6", zone(85, 220, 0, 245), {selected("key")}, sound, {hide("lab-6"), show("lab-7"), useUp("key")}},
            {7, "lab-7", zone(140, 230, 0, 245), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"lab-1 copy", "lab-2", "lab-3", "lab-4", "lab-5", "lab-6", "lab-7"};
    }
};

REGISTER_ROOM(76, Level76);

} // namespace game
