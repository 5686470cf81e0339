/*
 * Supplies room 89's pictures: twelve views for the walk, a separate view m for the open door, and
 * the four items found on the way.
 */
#include "rooms/levels/level89art.h"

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
    // The number is the item's slot. Clothes and garbage-wrapper share slot 1, dishes and
    // fruitBasket share slot 2, so two items with the same number must not be held at once.
    return {{"clothes", "clothes.png", 1},
            {"dishes", "dishes.png", 2},
            {"garbage-wrapper", "garbage-wrapper.png", 1},
            {"fruitBasket", "fruit_basket.png", 2}};
}

} // namespace game::level89art
