#pragma once
// Clues on pictures, drawn from the rooms' clue data: colour squares and flag bands, groups of
// counted things (dice, balls, candles), a clock face, a row of pictures, patterns of lamps,
// turned fans or bars, a grid with letters, and the world's own writing. A clue that names
// nothing this can draw is an error: the build stops rather than print a description.

#include "rooms/framework/clue.h"
#include "tools/assetgen/canvas.h"

#include <stdexcept>
#include <string>

namespace assetgen {

using game::room::Clue;
using game::room::ClueKind;
using game::room::CluePlace;

struct ClueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Box boxOf(const game::room::ClueBox& b);

// Throws ClueError when the clue cannot be drawn (a thing without a picture, values that do
// not fit its kind).
void checkClue(const Clue& clue);

// Whether the clue shows anything besides places and a door (what a poster or card carries).
bool hasFigure(const Clue& clue);
// Draws the clue's content (no backing) into the box with the given ink.
void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink);
// A poster or note carrying the clue: a paper with a pin and the content.
void drawCluePoster(Canvas& c, const Box& box, const Clue& clue);
// The size in points a poster needs to read well.
void posterSize(const Clue& clue, double& w, double& h);
// A thing the room placed on a view: its picture, a plate with its writing, its number.
void drawPlace(Canvas& c, const CluePlace& p);
// A panel's or a keypad's housing on the wall: blank buttons that tell nothing.
void drawHousing(Canvas& c, const Box& b, bool keypad);
// A wall clock in the box, with its hands where an hour and a minute are given.
void drawClueClock(Canvas& c, const Box& box, const std::vector<int>& hourMinute = {});

} // namespace assetgen
