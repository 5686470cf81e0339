/*
 * Supplies the twelve views and four items of room 80.
 */
#include "rooms/levels/level80art.h"

namespace game::level80art {

using namespace room;

// The room's rows show and hide views by these names; with no e, d leads straight to f.
NamedViews getMainRoom() {
    return views(80, {{"a", "room_80_a.jpg"},
                      {"b", "room_80_b.jpg"},
                      {"c", "room_80_c.jpg"},
                      {"d", "room_80_d.jpg"},
                      {"f", "room_80_f.jpg"},
                      {"g", "room_80_g.jpg"},
                      {"h", "room_80_h.jpg"},
                      {"i", "room_80_i.jpg"},
                      {"j", "room_80_j.jpg"},
                      {"k", "room_80_k.jpg"},
                      {"l", "room_80_l.jpg"}});
}

NamedViews getDoorOpen() {
    return views(80, {{"m", "room_80_m.jpg"}});
}

// No two items share a slot: the knife is never used up, so it is still in the bar when the key
// arrives.
std::vector<ItemSpec> getBriefcase() {
    return {{"chicken1", "chicken (1).png", 1, 40, 30},
            {"chicken2", "chicken (2).png", 2, 40, 30},
            {"key", "key.png", 3, 40, 20},
            {"knife", "knife.png", 4, 30, 40}};
}

} // namespace game::level80art
