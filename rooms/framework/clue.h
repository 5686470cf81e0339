#pragma once
// Clues: what a room's pictures show the player, as data that the picture generator draws.
// A clue is a kind of picture (a row of colours, a number of things, a clock face, lamps,
// turned fans, ...) with its values. Writing appears only where the world has it (a note, a
// sign, a ticket) and is declared as such in `worldText`. Where the answer is in the room's
// data (a panel's solution, the pad's code, a drag-sort room's sides) the clue is built from
// it with the helpers below, so that it cannot contradict the solution.

#include "engine/display/node.h"

#include <optional>
#include <string>
#include <vector>

namespace game::room {

enum class ClueKind {
    Colours,  // coloured squares in a row (a column; the bands of a flag): `colours`
    Count,    // groups of things of one kind (`things[0]`: "die", "candle", "red ball"),
              // one group per entry of `values`, in a row
    Clock,    // a clock face: `values` = hour, minute (none: the face without hands)
    Pictures, // a row of pictures of things (`things`), in order; `lit` 1 bright, -1 dark
    Lamps,    // `rows` x `cols` lamps, one pattern after another: `lit` row by row, per step
    Sides,    // a drag-sort room's two zones marked by what unites their objects
    Turns,    // things (`things[0]`: "fan" or "bar") each turned `values` degrees clockwise
    Grid,     // a `rows` x `cols` grid with writing in some `cells` (row by row)
    Writing,  // nothing but the world's writing
    Thing,    // a picture of a thing (`things[0]`)
};

// The kind's name, for listings.
const char* clueKindName(ClueKind kind);

struct ClueBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// Something that stands at a place of a view: a sign, a keypad, a numbered lamp.
struct CluePlace {
    ClueBox box;
    std::string thing;             // what stands there ("wooden sign", "keypad", "1")
    std::vector<std::string> text; // its writing (world text)
};

struct Clue {
    std::string file; // the picture that carries it, under the room's art folder
    ClueKind kind = ClueKind::Writing;
    std::vector<eng::Color> colours;
    std::vector<std::string> things;
    std::vector<int> values;
    std::vector<int> lit;
    int rows = 0, cols = 0;
    std::vector<std::string> cells;
    bool column = false;    // Colours: one above the other
    bool stripes = false;   // Colours: the bands of a flag
    bool backwards = false; // Pictures: read from right to left (an arrow under the row)
    // Sides: the object pictures of each zone and the mark that stands on it.
    std::vector<std::string> left, right;
    std::string leftMark, rightMark;
    std::vector<std::string> worldText; // writing that the world has
    std::optional<ClueBox> at;          // painted there in the view (none: on a poster)
    std::vector<CluePlace> places;      // things at places of the view
    std::optional<ClueBox> door;        // where the view's door stands
};

// The kinds of clue.
Clue colours(const std::string& file, std::vector<eng::Color> list);
Clue counts(const std::string& file, const std::string& thing, std::vector<int> values);
Clue clockFace(const std::string& file, std::vector<int> hourMinute);
Clue pictures(const std::string& file, std::vector<std::string> things, std::vector<int> lit = {});
Clue lamps(const std::string& file, int rows, int cols, std::vector<int> litPerStep);
Clue turns(const std::string& file, const std::string& thing, std::vector<int> degrees);
Clue grid(const std::string& file, int rows, int cols, std::vector<std::string> cells);
Clue writing(const std::string& file, std::vector<std::string> worldText);
Clue thing(const std::string& file, const std::string& thing);

// Additions to a clue.
Clue withText(Clue c, std::vector<std::string> worldText);
Clue at(Clue c, ClueBox box);
Clue withPlace(Clue c, CluePlace place);
Clue withDoor(Clue c, ClueBox box);

// Derived from a panel: the entries of `list` at the positions of the solution, in tile order.
template <class T, class Puzzle>
std::vector<T> solutionEntries(const std::vector<T>& list, const Puzzle& p) {
    std::vector<T> out;
    for (auto& s : p.solution)
        out.push_back(list.at(static_cast<std::size_t>(s.pos - 1)));
    return out;
}
// The digits of a code, one number each ("86" -> 8, 6): a pad's code shown as counts.
std::vector<int> digitsOf(const std::string& code);

// Things whose names begin with the given letters, one per letter in order, each picked from
// `things` and used once: a word given by pictures. Throws std::invalid_argument when no thing
// is left for a letter.
std::vector<std::string> spelledBy(const std::vector<std::string>& letters,
                                   std::vector<std::string> things);

// The degrees that rotation tiles stand at in the solution ((pos - 1) steps of `step`).
template <class Puzzle> std::vector<int> solutionTurns(const Puzzle& p, int step) {
    std::vector<int> out;
    for (auto& s : p.solution)
        out.push_back((s.pos - 1) * step);
    return out;
}

} // namespace game::room
