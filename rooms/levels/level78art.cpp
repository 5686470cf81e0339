/*
 * Supplies room 78's views, its three items and the large picture of the book.
 */
#include "rooms/levels/level78art.h"

namespace game::level78art {

using namespace room;

NamedViews getMainRoom() {
    return views(78, {{"a", "room_78_a.jpg"},
                      {"b", "room_78_b.jpg"},
                      {"c", "room_78_c.jpg"},
                      {"d", "room_78_d.jpg"},
                      {"e", "room_78_e.jpg"},
                      {"f", "room_78_f.jpg"},
                      {"g", "room_78_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(78, {{"h", "room_78_h.jpg"}});
}

// The chisel is used up on leaving view b and the book arrives on leaving view c, so slot 1 holds
// one at a time.
std::vector<ItemSpec> getBriefcase() {
    return {{"chisel", "chisel.png", 1}, {"book", "book.png", 1}, {"wrench", "wrench.png", 2}};
}

eng::NodePtr getBookZoom() {
    auto n = eng::newImage("assets/rooms/room78/book.png", 300, 200, 160, 200);
    // Stays hidden until the book is selected.
    n->visible = false;
    return n;
}

} // namespace game::level78art
