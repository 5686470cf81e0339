/*
 * Supplies room 97's two views, an empty briefcase and the four lights that the room switches by
 * touch.
 */
#include "rooms/levels/level97art.h"

namespace game::level97art {

using namespace room;

NamedViews getMainRoom() {
    return views(97, {{"a", "room_97_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(97, {{"b", "room_97_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getHighlight() {
    struct Spot {
        double x, y, w, h;
    };
    // Order matters: the room names the lights highlight1 to highlight4 by their index here, and
    // the door opens with only the fourth lit.
    const Spot spots[] = {
        {155, 11, 60, 20}, {40, 190, 45, 20}, {65, 310, 55, 20}, {155, 335, 40, 30}};
    std::vector<eng::NodePtr> out;
    for (auto& s : spots) {
        // A light: the picture laid over itself by overlay blending.
        auto n = eng::newRect(s.x, s.y, s.w, s.h);
        n->pictureFill = eng::PictureFill{"assets/rooms/room97/pic1.png",
                                          "assets/rooms/room97/pic1.png", eng::Blend::Overlay};
        // Each light starts dark, so the first touch on its spot shows it.
        n->visible = false;
        out.push_back(n);
    }
    return out;
}

} // namespace game::level97art
