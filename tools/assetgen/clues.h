#pragma once
// Clues on pictures. A room states each clue as a short description of what its picture
// shows ("a note reading \"4 2 3 1\"", "a flag with three upright stripes, left to right: red,
// green, white", "a wooden sign at the right (x 235-285, y 100-150) reading \"...\""); this
// reads the description and draws what it names: quoted writing, colour bands or swatches, a
// row of pictures, a grid with letters in its cells, turned bars, counted balls, a clock,
// things at the places the room gives, and the words themselves.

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

// One entry of a listed row of colours ("RED", "green 3", a blank band with writing).
struct Swatch {
    bool coloured = false;
    Rgba colour;
    std::string label;
};

// A thing of a row of pictures, maybe drawn dark or bright.
struct ClueThing {
    std::string name;
    int light = 0; // -1 dark, 1 bright
};

// A thing the room puts at a place of the view (content points).
struct Place {
    Box box;
    std::string tag;  // what it is: "wooden sign", "2", "keypad"
    std::string kind; // for numbered places, what they are ("four small lamps: 1 at ...")
    std::vector<std::string> quotes; // its writing
    bool writingAbove = false;       // the writing sits just above it
    std::string iconName() const { return kind.empty() ? tag : kind; }
    bool namesSpot = false; // the points may be a spot's ("above the panel spot (x ...)")
};

struct ClueClock {
    Pt centre;
    double radius = 28;
    std::vector<std::string> numbers; // the hour numbers shown
};

struct Clue {
    std::string text;                // as the room wrote it
    std::string rest;                // what is left when the places are taken out
    std::vector<std::string> quotes; // writing of `rest` to show as written
    std::string explanation;         // what a note's writing means, when the room says so
    bool note = false;               // a note: its writing is the whole clue
    std::string caption;             // words to write with a drawing or a scene
    std::optional<Box> at;           // the whole clue painted at these content points
    std::vector<Place> places;
    std::optional<Box> door; // where the view's door stands
    std::optional<ClueClock> clock;
    std::vector<Swatch> swatches;  // in order
    bool stripes = false;          // swatches as the bands of a flag or a wall
    bool horizontal = false;       // bands one above the other
    std::vector<ClueThing> things; // pictures in a row, in order
    int gridRows = 0, gridCols = 0;
    std::vector<GridCell> cells;
    std::vector<ClueBar> bars;
    int balls = 0; // counted balls of one colour
    Rgba ballColour;
    bool onCloth = false; // the balls lie on a table's cloth

    bool hasFigure() const;
    // What the clue shows first ("the snooker table seen close..." -> "snooker table").
    std::string tag() const;
    // Anything to show on a poster (the places are drawn where they are).
    bool hasPosterContent() const;
};

Clue parseClue(const std::string& text);

// Draws the clue's content (no backing) into the box with the given ink.
void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink);
// A poster or note carrying the clue: a paper with a pin and the content.
void drawCluePoster(Canvas& c, const Box& box, const Clue& clue);
// The size in points a poster needs to read well.
void posterSize(const Clue& clue, double& w, double& h);
// A thing the room placed on a view: a plate with its writing, or only the writing (and its
// number) where a spot already marks the place.
void drawPlace(Canvas& c, const Place& p, bool onSpot, bool withIcon = true);
void drawClueClock(Canvas& c, const ClueClock& k);

} // namespace assetgen
