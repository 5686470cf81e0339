/*
 * Builds the Clue records that say what a room's pictures show. The functions for single kinds
 * start from make(), which sets file and kind, and fill the fields that kind uses; withText, at,
 * withPlace and withDoor take a clue by value and return it with one addition, so calls can be
 * nested. spelledBy and digitsOf turn words and codes into values for such clues.
 */
#include "rooms/framework/clue.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game::room {

namespace {

Clue make(const std::string& file, ClueKind kind) {
    Clue c;
    c.file = file;
    c.kind = kind;
    return c;
}

} // namespace

const char* clueKindName(ClueKind kind) {
    // The enum value is the index, so the names must stand in the order of ClueKind: Colours is 0
    // and Thing is 9.
    static const char* names[] = {"colours", "count", "clock", "pictures", "lamps",
                                  "sides",   "turns", "grid",  "writing",  "thing"};
    return names[static_cast<int>(kind)];
}

Clue colours(const std::string& file, std::vector<eng::Color> list) {
    Clue c = make(file, ClueKind::Colours);
    c.colours = std::move(list);
    return c;
}

Clue counts(const std::string& file, const std::string& thing, std::vector<int> values) {
    Clue c = make(file, ClueKind::Count);
    c.things = {thing};
    c.values = std::move(values);
    return c;
}

Clue clockFace(const std::string& file, std::vector<int> hourMinute) {
    Clue c = make(file, ClueKind::Clock);
    c.values = std::move(hourMinute);
    return c;
}

Clue pictures(const std::string& file, std::vector<std::string> things, std::vector<int> lit) {
    Clue c = make(file, ClueKind::Pictures);
    c.things = std::move(things);
    c.lit = std::move(lit);
    return c;
}

Clue lamps(const std::string& file, int rows, int cols, std::vector<int> litPerStep) {
    Clue c = make(file, ClueKind::Lamps);
    c.rows = rows;
    c.cols = cols;
    c.lit = std::move(litPerStep);
    return c;
}

Clue turns(const std::string& file, const std::string& thing, std::vector<int> degrees) {
    Clue c = make(file, ClueKind::Turns);
    c.things = {thing};
    c.values = std::move(degrees);
    return c;
}

Clue grid(const std::string& file, int rows, int cols, std::vector<std::string> cells) {
    Clue c = make(file, ClueKind::Grid);
    c.rows = rows;
    c.cols = cols;
    c.cells = std::move(cells);
    return c;
}

Clue writing(const std::string& file, std::vector<std::string> worldText) {
    Clue c = make(file, ClueKind::Writing);
    c.worldText = std::move(worldText);
    return c;
}

Clue thing(const std::string& file, const std::string& thing) {
    Clue c = make(file, ClueKind::Thing);
    c.things = {thing};
    return c;
}

// things is a copy, so picks can be erased from it. Letters {"B", "A"} with {"apple", "ball",
// "axe"} give ball, then apple: the first match wins and case is ignored.
std::vector<std::string> spelledBy(const std::vector<std::string>& letters,
                                   std::vector<std::string> things) {
    std::vector<std::string> out;
    for (auto& letter : letters) {
        auto it = std::find_if(things.begin(), things.end(), [&](const std::string& t) {
            // The empty checks come before the first characters are compared; an empty letter
            // matches nothing and so leads to the throw.
            return !t.empty() && !letter.empty() &&
                   std::toupper(static_cast<unsigned char>(t[0])) ==
                       std::toupper(static_cast<unsigned char>(letter[0]));
        });
        if (it == things.end())
            throw std::invalid_argument("no thing left whose name begins with " + letter);
        out.push_back(*it);
        things.erase(it);
    }
    return out;
}

Clue withText(Clue c, std::vector<std::string> worldText) {
    c.worldText = std::move(worldText);
    return c;
}

Clue at(Clue c, ClueBox box) {
    c.at = box;
    return c;
}

Clue withPlace(Clue c, CluePlace place) {
    // Appends, so repeated calls add places in order, whereas at and withDoor replace the box set
    // before.
    c.places.push_back(std::move(place));
    return c;
}

Clue withDoor(Clue c, ClueBox box) {
    c.door = box;
    return c;
}

std::vector<int> digitsOf(const std::string& code) {
    std::vector<int> out;
    // '8' - '0' is 8. The code must consist of digits, since other characters are not filtered
    // out.
    for (char d : code)
        out.push_back(d - '0');
    return out;
}

} // namespace game::room
