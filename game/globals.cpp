/*
 * Fetches the shared table from the current session and spells puzzle flag names, such as
 * level51puzzle1Completed.
 */
#include "game/globals.h"

#include "game/session.h"

#include <vector>

namespace game {

Globals& globals() {
    return session().part<Globals>();
}

std::string puzzleFlagName(int room, int puzzle) {
    return "level" + std::to_string(room) + "puzzle" + std::to_string(puzzle) + "Completed";
}

} // namespace game
