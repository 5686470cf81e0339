#pragma once
// A step of a path told in a player's words, from the room's own data: the items a row shows
// and uses, the views it opens, the panel's entries, the pad's keys, the drag-sort's zones.

#include "rooms/framework/room.h"
#include "solver/explore.h"

#include <string>

namespace solver {

// What the step did; `room` is the room after the step (null once it was left).
std::string stepWords(const Step& step, const std::vector<game::room::Row>& table,
                      game::room::Room* room);

} // namespace solver
