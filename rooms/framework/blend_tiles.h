#pragma once
// Tiles drawn as a picture composited with itself, whose taps toggle the blend of the
// composite between two looks (a darker and a brighter one, say).

#include "rooms/framework/tiles.h"

#include <string>

namespace game::room {

// A w x h rectangle centred on (x, y), filled with `file` blended with a copy of itself:
// entry 1 (the start) by `first`, entry 2 by `second`; each tap flips between them.
BuiltTile blendToggleTile(const std::string& file, double w, double h, double x, double y,
                          eng::Blend first, eng::Blend second);

} // namespace game::room
