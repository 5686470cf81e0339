// Room 55: a chain of six views. A toy piano is powered by selecting the battery and then the
// piano; the powered piano opens the way to a key, and the key opens the door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level55art.h"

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
        return {
            {1, "a", zone(0, 100, 190, 260), {}, sound, {hide("a"), show("b"), showItem("piano")}},
            {2, "b", step, {}, sound, {hide("b"), show("c")}},
            {3, "c", step, {}, sound, {hide("c"), show("d"), showItem("battery")}},
            {4,
             "d",
             zone(230, 300, 220, 300),
             {selected("piano"), counterIs(kPianoPowered, 1)},
             sound,
             {useUp("piano"), hide("d"), show("e")}},
            {5, "e", zone(250, 320, 280, 330), {}, sound, {hide("e"), show("f"), showItem("key")}},
            {6,
             "f",
             zone(120, 250, 50, 280),
             {selected("key")},
             sound,
             {hide("f"), show("g"), useUp("key")}},
            {7, "g", zone(90, 250, 50, 270), {}, sound, {advance()}},
        };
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
