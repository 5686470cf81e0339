#pragma once
// Room 68's pictures.

#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

#include <map>
#include <string>
#include <vector>

namespace game::level68art {

// Things the wall's row of pictures may show for a letter, used in turn where it repeats.
inline const std::map<std::string, std::vector<std::string>> kPicturesByLetter = {
    {"R", {"rabbit"}},   {"E", {"egg"}},   {"M", {"moon", "mouse"}},
    {"U", {"umbrella"}}, {"S", {"snake"}},
};

room::NamedViews getMainRoom();
room::NamedViews getDoorOpen();
std::vector<room::ItemSpec> getBriefcase();
room::Panel getPuzzle();

} // namespace game::level68art
