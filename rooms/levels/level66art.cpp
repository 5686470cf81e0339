/*
 * Supplies room 66's views and two items; there is no panel, as Level66 adds a number pad itself.
 */
#include "rooms/levels/level66art.h"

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

// Level66's rows find the items by these names, so a name changed here must change there too.
std::vector<ItemSpec> getBriefcase() {
    return {{"clothes", "clothes.png", 1}, {"charger", "laptop_charger.png", 2}};
}

} // namespace game::level66art
