#pragma once
// The files written from the solver's shortest paths: a play script per room
// (tests/scripts/solved/roomNN.play), the chain through rooms 51 to 100
// (tests/scripts/chain/rooms51to100.play) and the steps the walkthrough is made of
// (guide/paths.json), all under one folder (the source tree's root).

#include "solver/explore.h"

#include <string>
#include <vector>

namespace solver {

// Writes the files under `root`; returns what went wrong, or "".
std::string writePathFiles(const std::string& root, const std::vector<RoomResult>& results);

// The kind of a step as the walkthrough's data names it ("touch", "back", ...).
const char* kindName(ActionKind k);

} // namespace solver
