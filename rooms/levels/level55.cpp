// Room 55: a chain of six views. A toy piano is powered by selecting the battery and then the
// piano; the powered piano opens the way to a key, and the key opens the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level55art {

using namespace room;

NamedViews getMainRoom() {
    return views(55, {{"a", "room_55_a.jpg"},
                      {"b", "room_55_b.jpg"},
                      {"c", "room_55_c.jpg"},
                      {"d", "room_55_d.jpg"},
                      {"e", "room_55_e.jpg"},
                      {"f", "room_55_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(55, {{"g", "room_55_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"piano", "piano.png", 1}, {"battery", "battery.png", 2}, {"key", "key.png", 3}};
}

} // namespace game::level55art

namespace game {

using namespace room;

class Level55 : public Room {
  public:
    Level55() : Room(55) {}

  protected:
    void build() override {
        addViews(level55art::getMainRoom());
        addViews(level55art::getDoorOpen());
        addHomeKey();
        addBriefcase(level55art::getBriefcase());
        counter(kBatteryHeld) = 0;
        counter(kPianoPowered) = 0;
    }

    std::vector<Row> rows() override {
        const Where step = zone(170, 230, 220, 250);
        // clang-format off
        return {
            {1, "a", zone(0, 100, 190, 260), {}, sound, {hide("a"), show("b"), showItem("piano")}},
            {2, "b", step, {}, sound, {hide("b"), show("c")}},
            {3, "c", step, {}, sound, {hide("c"), show("d"), showItem("battery")}},
            {4, "d", zone(230, 300, 220, 300), {selected("piano"), counterIs(kPianoPowered, 1)}, sound, {useUp("piano"), hide("d"), show("e")}},
            {5, "e", zone(250, 320, 280, 330), {}, sound, {hide("e"), show("f"), showItem("key")}},
            {6, "f", zone(120, 250, 50, 280), {selected("key")}, sound, {hide("f"), show("g"), useUp("key")}},
            {7, "g", zone(90, 250, 50, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f", "g"}; }

    // Holding the battery is remembered until the battery itself is touched again, so
    // selecting another item in between still lets the piano take it.
    void onItemSelected(const std::string& item) override {
        if (item == "battery")
            counter(kBatteryHeld) = 1;
        if (item == "piano" && counter(kBatteryHeld) == 1) {
            counter(kPianoPowered) = 1;
            useUpItem("battery");
        }
    }

    void onItemDeselecting(const std::string& item) override {
        if (item == "battery")
            counter(kBatteryHeld) = 0;
    }

  private:
    static constexpr const char* kBatteryHeld = "battery held";
    static constexpr const char* kPianoPowered = "piano powered";
};

REGISTER_ROOM(55, Level55);

} // namespace game
