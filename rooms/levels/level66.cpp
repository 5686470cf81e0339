// Room 66: clothes and a charger; the charger opens the way on, and the number pad of the last
// view opens the door. The clothes are never needed.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/utility.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level66art {

using namespace room;

NamedViews getMainRoom() {
    return views(66, {{"a", "room_66_a.jpg"},
                      {"b", "room_66_b.jpg"},
                      {"c", "room_66_c.jpg"},
                      {"d", "room_66_d.jpg"},
                      {"e", "room_66_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(66, {{"f", "room_66_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"clothes", "clothes.png", 1}, {"charger", "laptop_charger.png", 2}};
}

} // namespace game::level66art

namespace game {

using namespace room;

class Level66 : public Room {
  public:
    Level66() : Room(66) {}

    std::vector<Clue> clues() const override {
        // A die showing the pad's code, in the view before the pad's.
        return {at(counts("room_66_d.jpg", "die", {std::stoi(padCode())}), {40, 292, 40, 40})};
    }

  protected:
    void build() override {
        addViews(level66art::getMainRoom());
        addViews(level66art::getDoorOpen());
        addNumPad(*this, "2");
        addHomeKey();
        addBriefcase(level66art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(0, 100, 200, 250), {}, sound, {hide("a"), show("b"), showItem("clothes")}},
            {2, "b", zone(0, 80, 200, 300), {}, sound, {hide("b"), show("c"), showItem("charger")}},
            {3, "c", zone(240, 320, 150, 200), {selected("charger")}, sound, {hide("c"), show("d"), useUp("charger")}},
            {4, "d", zone(235, 320, 180, 240), {}, sound, {hide("d"), show("e")}},
            {5, "e", zone(240, 320, 125, 165), {}, sound, {slideNumPad()}},
            {6, "f", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }

    std::string exitPicture() override { return "f"; }
};

REGISTER_ROOM(66, Level66);

} // namespace game
