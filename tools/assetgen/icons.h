#pragma once
// Icons of things, picked by the words of a picture's name ("key_gold" -> a golden key).

#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

namespace assetgen {

// Draws in the 0..100 unit square; `name` is the normalised name (for variants: gold, on).
using IconFn = void (*)(Canvas&, const std::string& name);

struct IconRule {
    const char* keys; // "|"-separated; a key matches anywhere in the name's letters, or, with
                      // a leading '=', as a whole word
    IconFn draw;
};

// The rules in the order they are tried: more particular names before the words they hold
// ("watercan" before "water").
std::vector<IconRule> thingIcons();
std::vector<IconRule> foodIcons();
std::vector<IconRule> livingIcons();
// Rooms 67-75: the puzzle pieces, tried before all others (a lone "p" is otherwise a picture),
// and the rest, tried after all others.
std::vector<IconRule> puzzlePieceIcons();
std::vector<IconRule> rooms67to75Icons();
std::vector<IconRule> lastRoomsIcons(); // tried first: "digging tool" is a spade, not a gear
// Things of rooms 84 to 92, tried before the others ("tool_01" is a saw, not any tool).
std::vector<IconRule> rooms84to92Icons();
std::vector<IconRule> rooms76to83Icons(); // before the shared ones: an oil bottle, not a drop

// The icon for a name, drawn centred in the box; false when no icon fits the name.
bool drawIcon(Canvas& c, const Box& box, const std::string& name);
bool hasIcon(const std::string& name);
// A round badge with the name's first letters, for names no icon fits.
void drawBadge(Canvas& c, const Box& box, const std::string& name);
// A playing card's face from a name like "10_of_hearts"; false when the name is no card.
bool drawCardFace(Canvas& c, const Box& box, const std::string& name);
bool isCardName(const std::string& name);

} // namespace assetgen
