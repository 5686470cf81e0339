/*
 * Builds room 64's pictures, its paper and its panel of four bulbs. The panel carries a flag name
 * but no list of solution positions, because the answer depends on the order of switching too;
 * Level64 judges that with its own solved function.
 */
#include "rooms/levels/level64art.h"

#include "game/globals.h"
#include "rooms/framework/two_state_tiles.h"

namespace game::level64art {

using namespace room;

namespace {
const std::string kFolder = "assets/rooms/room64/";
} // namespace

NamedViews getMainRoom() {
    return views(64, {{"a", "room_64_a.jpg"}, {"b", "room_64_b.jpg"}, {"c", "room_64_c.jpg"}});
}

NamedViews getDoorOpen() {
    return views(64, {{"d", "room_64_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1}};
}

Panel getPuzzle() {
    auto bulb = [](double x, double y) {
        return switchTile(kFolder + "bulb_off.png", kFolder + "bulb_on.png", 70, 85, x, y);
    };
    Panel p;
    p.group->insert(textpad(250, 300, 160, 220));
    // The order of these calls numbers the bulbs 1 to 4, left to right and then down. Level64
    // tests them by number, so swapping two calls would change which bulb must be lit: the third,
    // at (105, 235), is the lower left one.
    p.addTile(bulb(105, 150));
    p.addTile(bulb(210, 150));
    p.addTile(bulb(105, 235));
    p.addTile(bulb(210, 235));
    p.check = checkButton(160, 315);
    p.puzzle.flag = puzzleFlagName(64);
    return p;
}

eng::NodePtr getPaperZoom() {
    auto n = eng::newImage(kFolder + "paper.png", 150, 200, 160, 200);
    n->visible = false;
    return n;
}

} // namespace game::level64art
