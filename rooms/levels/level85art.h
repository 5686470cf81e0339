#pragma once
// Room 85's pictures and its clock.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

namespace game::level85art {

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The price tag read large while it is selected (hidden).
eng::NodePtr getPriceTagZoom();

// The clock's two hands, hidden until the clock is found: the hour hand beneath the minute
// hand, both pointing straight up from the clock's centre.
struct ClockHands {
    eng::NodePtr group;
    eng::NodePtr hour;
    eng::NodePtr minute;
};
ClockHands getClockHands();
// The point the hands turn about: the clock's centre.
inline constexpr eng::Point kClockCentre{209, 106};
// The almost transparent rectangle that catches the taps that turn the hands.
eng::NodePtr getClockTapTarget();

} // namespace game::level85art
