#pragma once
// Room 90's pictures and its two digit puzzles.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

namespace game::level90art {

room::NamedViews getMainRoom();
room::NamedViews getSeatNumber();
room::NamedViews getScreenOn();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
// The text pad behind both puzzles (hidden).
eng::NodePtr getTextPadArt();
// The caption over the second puzzle (hidden).
eng::NodePtr getExitCaption();
// Each a group of digit tiles at its place on the screen and its check button, both hidden;
// the puzzle's solution and flag come with them.
// The screen's tiles step through "*", then the digits 1 to 9 and last 0.
const std::vector<std::string>& screenDigits();
room::Panel getPuzzle1forScreen();
room::Panel getPuzzle2forScreen();

} // namespace game::level90art
