/*
 * Supplies room 55's six chained views, its open-door view and its three items. The names given
 * here are the keys by which the room's rows and selection handlers find them, so a rename must be
 * made in both places.
 */
#include "rooms/levels/level55art.h"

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
