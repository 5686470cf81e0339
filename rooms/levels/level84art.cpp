#include "rooms/levels/level84art.h"

namespace game::level84art {

using namespace room;

NamedViews getMainRoom() {
    return views(84, {{"a", "room84_a.jpg"},
                      {"b", "room84_b.jpg"},
                      {"c", "room84_c.jpg"},
                      {"d", "room84_d.jpg"},
                      {"e", "room84_e.jpg"},
                      {"f", "room84_f.jpg"},
                      {"g", "room84_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(84, {{"h", "room84_h.jpg"}});
}

// The key comes into slot 1 above the shirt, which is used up before it.
std::vector<ItemSpec> getBriefcase() {
    return {{"shirt", "shirt.png", 1}, {"Paper", "Paper.png", 2}, {"key", "key.png", 1}};
}

eng::NodePtr getPaperZoom() {
    auto n = eng::newImage("assets/rooms/room84/Paper.png", 300, 200, 160, 200);
    n->visible = false;
    return n;
}

} // namespace game::level84art
