#pragma once
// The walkthrough drawn in the guide's web pop-up: one room's page at a time, its steps hidden
// until the player asks for the next one, arrows to the rooms before and after.

#include "engine/display/node.h"

namespace game::guide {

// The room the pop-up opens at: the highest room unlocked.
int openingRoom();
// Opens the web pop-up at `guideLink` showing the page of `room`.
void showPopup(int room);

} // namespace game::guide
