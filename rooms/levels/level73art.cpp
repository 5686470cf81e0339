/*
 * Builds the six chained views, the exit view g and the three items of room 73, which has no
 * panel.
 */
#include "rooms/levels/level73art.h"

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

// The names must match those the rows show, select and use up; the numbers follow the order in
// which the items are handed out.
std::vector<ItemSpec> getBriefcase() {
    return {{"ranch", "ranch.png", 1}, {"knife", "knife.png", 2}, {"key", "key.png", 3}};
}

} // namespace game::level73art
