// Room 89: a chain of twelve views through a house. Clothes, dishes, a fruit basket and a
// garbage wrapper are found on the way, each used a view or two further on.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level89art {

using namespace room;

NamedViews getMainRoom() {
    return views(89, {{"a", "room_89_a.jpg"},
                      {"b", "room_89_b.jpg"},
                      {"c", "room_89_c.jpg"},
                      {"d", "room_89_d.jpg"},
                      {"e", "room_89_e.jpg"},
                      {"f", "room_89_f.jpg"},
                      {"g", "room_89_g.jpg"},
                      {"h", "room_89_h.jpg"},
                      {"i", "room_89_i.jpg"},
                      {"j", "room_89_j.jpg"},
                      {"k", "room_89_k.jpg"},
                      {"l", "room_89_l.jpg"}});
}

NamedViews getDoorOpen() {
    return views(89, {{"m", "room_89_m.jpg"}});
}

// Each item is used up before the next one comes into its slot.
std::vector<ItemSpec> getBriefcase() {
    return {{"clothes", "clothes.png", 1},
            {"dishes", "dishes.png", 2},
            {"garbage-wrapper", "garbage-wrapper.png", 1},
            {"fruitBasket", "fruit_basket.png", 2}};
}

} // namespace game::level89art

namespace game {

using namespace room;

class Level89 : public Room {
  public:
    Level89() : Room(89) {}

    std::vector<Clue> clues() const override {
        // Where each find is used, the household place it belongs in stands at the zone.
        auto place = [](const char* view, ClueBox box, const char* thing) {
            return withPlace(writing(view, {}), {box, thing, {}});
        };
        return {place("room_89_c.jpg", {240, 200, 70, 60}, "washing machine"),
                place("room_89_f.jpg", {240, 90, 80, 80}, "kitchen sink"),
                place("room_89_h.jpg", {0, 150, 90, 120}, "kitchen table"),
                place("room_89_k.jpg", {45, 270, 65, 50}, "dustbin")};
    }

  protected:
    void build() override {
        addViews(level89art::getMainRoom());
        addViews(level89art::getDoorOpen());
        addHomeKey();
        addBriefcase(level89art::getBriefcase());
    }

    // Each view shows the next above it, so one touch fires one row even where the zones of
    // two views in a row overlap.
    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(240, 320, 285, 350), {}, sound, {showItem("clothes"), hide("a"), show("b")}},
            {2, "b", zone(250, 310, 200, 260), {}, sound, {hide("b"), show("c")}},
            {3, "c", zone(240, 310, 200, 260), {selected("clothes")}, sound, {hide("c"), show("d"), useUp("clothes")}},
            {4, "d", zone(100, 175, 200, 275), {}, sound, {hide("d"), show("e"), showItem("dishes")}},
            {5, "e", zone(240, 320, 90, 170), {}, sound, {hide("e"), show("f")}},
            {6, "f", zone(240, 320, 90, 170), {selected("dishes")}, sound, {hide("f"), show("g"), useUp("dishes")}},
            {7, "g", zone(170, 245, 200, 275), {}, sound, {hide("g"), show("h"), showItem("fruitBasket")}},
            {8, "h", zone(0, 90, 150, 270), {selected("fruitBasket")}, sound, {hide("h"), show("i"), useUp("fruitBasket")}},
            {9, "i", zone(0, 50, 290, 340), {}, sound, {hide("i"), show("j"), showItem("garbage-wrapper")}},
            {10, "j", zone(45, 110, 270, 350), {}, sound, {hide("j"), show("k")}},
            {11, "k", zone(45, 110, 270, 320), {selected("garbage-wrapper")}, sound, {hide("k"), show("l"), useUp("garbage-wrapper")}},
            {12, "l", zone(90, 235, 85, 210), {}, sound, {hide("l"), show("m")}},
            {13, "m", zone(120, 200, 85, 210), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    }
};

REGISTER_ROOM(89, Level89);

} // namespace game
