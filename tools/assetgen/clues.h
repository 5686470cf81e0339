#pragma once
// Clues on pictures. A room states each clue as a short description of what its picture
// shows ("a note reading \"4 2 3 1\"", "a flag with three upright stripes, left to right: red,
// green, white"); this reads the description and draws what it names: quoted writing, colour
// swatches or stripes, a row of pictures, a grid with letters in its cells, turned bars, or
// the words themselves.

#include "tools/assetgen/canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct GridCell {
    int row = 0, col = 0; // from 0, top left
    std::string text;
};

struct ClueBar {
    double fx = 0.5, fy = 0.5; // place in the figure, 0..1
    double degrees = 0;        // clockwise from level
};

struct Clue {
    std::string text;                // as the room wrote it
    std::vector<std::string> quotes; // writing to show as written
    std::string explanation;         // what the writing means, when the room says so
    std::optional<Box> at;           // content points where it is painted, when given
    std::vector<Rgba> colours;       // swatches or stripes, in order
    std::vector<std::string> colourNames;
    bool stripes = false;
    bool horizontal = false;         // stripes lying, one above the other
    std::vector<std::string> things; // pictures in a row, in order
    int gridRows = 0, gridCols = 0;
    std::vector<GridCell> cells;
    std::vector<ClueBar> bars;
    std::string caption; // words to write under a drawing
};

Clue parseClue(const std::string& text);

// Draws the clue's content (no backing) into the box with the given ink.
void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink);
// A poster or note carrying the clue: a paper with a pin and the content.
void drawCluePoster(Canvas& c, const Box& box, const Clue& clue);
// The size in points a poster needs to read well.
void posterSize(const Clue& clue, double& w, double& h);

} // namespace assetgen
