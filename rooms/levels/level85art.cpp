/*
 * Builds room 85's views, items, price tag close-up and clock. The clock's hands share one hidden
 * group, so showing the group reveals both, while each hand is also returned by itself so that the
 * room can turn it alone.
 */
#include "rooms/levels/level85art.h"

namespace game::level85art {

using namespace room;

namespace {

// A hand drawn from the clock's centre straight up; it turns about that centre.
eng::NodePtr hand(double length, eng::Color colour) {
    // Subtracting the length moves the tip up: the hour hand, 14 long, runs from (209, 106) to
    // (209, 92).
    auto n = eng::newLine(kClockCentre.x, kClockCentre.y, kClockCentre.x, kClockCentre.y - length);
    n->fill = colour;
    n->stroke = colour;
    n->strokeWidth = 3;
    return n;
}
} // namespace

NamedViews getMainRoom() {
    return views(85, {{"a", "room 85_a.jpg"},
                      {"b", "room 85_b.jpg"},
                      {"e", "room 85_e.jpg"},
                      {"f", "room 85_f.jpg"},
                      {"h", "room 85_h.jpg"}});
}

NamedViews getDoorOpen() {
    return views(85, {{"i", "room 85_i.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"priceTag", "Price tag.png", 1}, {"hammer", "Hammer.png", 2}};
}

eng::NodePtr getPriceTagZoom() {
    auto n = eng::newImage("assets/rooms/room85/Price tag.png", 300, 200, 160, 200);
    n->visible = false;
    return n;
}

ClockHands getClockHands() {
    ClockHands c;
    c.group = eng::newGroup();
    c.group->visible = false;
    c.hour = hand(14, {1, 0, 0});
    c.minute = hand(20, {0, 0, 0});
    c.group->insert(c.hour);
    c.group->insert(c.minute);
    return c;
}

eng::NodePtr getClockTapTarget() {
    auto n = eng::newRect(200, 80, 220, 120);
    n->fill = {1, 1, 1};
    // Not hidden like the hands, as it takes taps from the start.
    n->alpha = 0.01;
    return n;
}

} // namespace game::level85art
