#pragma once
// The number pad: an overlay keypad that waits off screen to the right, slides in when a row
// says so, and shows the room's `exitPicture` once the room's code is entered.

#include "rooms/framework/room.h"

#include <string>

namespace game::utility {

// The pad's horizontal offset while put away (content width plus 200) and while in use.
constexpr double kPadAway = 520;
constexpr double kPadInUse = 0;
constexpr double kSlideMs = 300;
inline const std::string kSlideKey = "MVN";

struct NumPad {
    eng::NodePtr group;   // background, display, keys 1-9 and 0, clear, enter
    eng::NodePtr display; // the entry so far: black text, empty at first
};

// Builds the pad put away, with its keys' handlers, for `code` (a string of digits).
NumPad getNumPad(const std::string& code);

// Moves the pad from where it is to its place on screen in 300 ms, linear, kept in the
// transition stash under "MVN". A slide still running is replaced by the new one.
void slideIn(eng::Node& pad);
// Puts the pad away at once, stopping a slide-in that is still running.
void putAway(eng::Node& pad);

} // namespace game::utility

namespace game::room {

// The name under which a room knows its number pad.
inline const std::string kNumPad = "numpad";

// Adds the room's number pad on top of what was added before, named "numpad".
void addNumPad(Room& room, const std::string& code);

// The row effect "slide the number pad in": the touch sound, then the slide-in. Once the pad
// has been solved (hidden for good) it still clicks but shows nothing.
Effect slideNumPad();

} // namespace game::room
