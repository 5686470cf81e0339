/*
 * Builds room 86's views, an empty briefcase and the hidden highlight circles that the room shows
 * in turn.
 */
#include "rooms/levels/level86art.h"

namespace game::level86art {

using namespace room;

NamedViews getMainRoom() {
    return views(86, {{"ofc-1 copy", "ofc-1 copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(86, {{"ofc-2", "ofc-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Circles of radius 20 filled with image2.png blended with itself by exclusion.
std::vector<eng::NodePtr> getHighlightSpots() {
    // Order matters: the room names these spot1 to spot6 by position and steps through them in
    // that order, so the count must match its kSpots.
    const eng::Point centres[] = {{277, 259}, {157, 275}, {54, 303},
                                  {25, 252},  {97, 289},  {220, 305}};
    std::vector<eng::NodePtr> spots;
    for (auto c : centres) {
        auto n = eng::newCircle(c.x, c.y, 20);
        n->pictureFill =
            eng::PictureFill{"assets/rooms/room86/image2.png", "", eng::Blend::Exclusion};
        n->visible = false;
        spots.push_back(n);
    }
    return spots;
}

} // namespace game::level86art
