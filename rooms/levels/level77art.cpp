/*
 * Builds room 77's views one factory at a time, which lets the room put the inventory bar between
 * view a and the rest.
 */
#include "rooms/levels/level77art.h"

namespace game::level77art {

using namespace room;

namespace {
// Only view a is built visible; the others wait for a row to show them.
eng::NodePtr view(const std::string& file, bool visible) {
    auto n = viewPicture("assets/rooms/room77/" + file);
    n->visible = visible;
    return n;
}
} // namespace

eng::NodePtr getMainRoom1() {
    return view("room_77_a.jpg", true);
}
eng::NodePtr getMainRoom2() {
    return view("room_77_b.jpg", false);
}
eng::NodePtr getMainRoom3() {
    return view("room_77_c.jpg", false);
}
eng::NodePtr getMainRoom4() {
    return view("room_77_d.jpg", false);
}
eng::NodePtr getMainRoom6() {
    return view("room_77_f.jpg", false);
}
eng::NodePtr getMainRoom7() {
    return view("room_77_g.jpg", false);
}
eng::NodePtr getMainRoom8() {
    return view("room_77_h.jpg", false);
}

// The room looks items up by these names, so a rename must be made there too.
std::vector<ItemSpec> getBriefcase() {
    return {{"fireExtinguisher", "fire_estinguisher.png", 1},
            {"keySilver", "key_silver.png", 2},
            {"keyGolden", "key_gold.png", 3}};
}

} // namespace game::level77art
