/*
 * Makes tiles with two states: one replaces the rule that picks the next entry, the other draws
 * its entry by swapping two pictures.
 */
#include "rooms/framework/two_state_tiles.h"

namespace game::room {

BuiltTile flipColourTile(double x, double y, std::vector<eng::Color> colours, int a, int b,
                         eng::Color initial) {
    BuiltTile t = colourTile(x, y, std::move(colours), initial);
    // With a = 2 and b = 5, a tile at entry 1 goes to 5, then 2, then 5 again.
    t.tile.next = [a, b](int pos) { return pos == b ? a : b; };
    return t;
}

BuiltTile switchTile(const std::string& offFile, const std::string& onFile, double w, double h,
                     double x, double y) {
    auto group = eng::newGroup();
    auto off = eng::newImage(offFile, w, h, x, y);
    auto on = eng::newImage(onFile, w, h, x, y);
    on->visible = false;
    group->insert(off);
    group->insert(on);
    Tile t;
    t.node = off;
    // `off` is hidden in entry 2, so `on` has to take the tap that switches back.
    t.alsoTapped = {on};
    t.length = 2;
    eng::NodeRef offRef = off, onRef = on;
    t.look = [offRef, onRef](int pos) {
        auto offNode = offRef.lock();
        auto onNode = onRef.lock();
        if (offNode)
            offNode->visible = pos == 1;
        if (onNode)
            onNode->visible = pos == 2;
    };
    return {group, t};
}

} // namespace game::room
