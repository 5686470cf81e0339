#pragma once
// Tiles that flip between two entries on every tap: a colour tile over two entries of a longer
// colour list, and a switch drawn as a pair of pictures (off and on) of which one is shown.

#include "rooms/framework/tiles.h"

#include <string>
#include <vector>

namespace game::room {

// A colour tile (as colourTile) whose taps flip it between entries `a` and `b` of `colours`:
// from any entry but `b` a tap goes to `b`, from `b` back to `a`.
BuiltTile flipColourTile(double x, double y, std::vector<eng::Color> colours, int a, int b,
                         eng::Color initial = kTileGrey);

// A switch: entry 1 shows `offFile`, entry 2 `onFile`, both w x h centred on (x, y); it starts
// off. The node to add is a group holding the two pictures; a tap on whichever is shown flips
// the switch.
BuiltTile switchTile(const std::string& offFile, const std::string& onFile, double w, double h,
                     double x, double y);

} // namespace game::room
