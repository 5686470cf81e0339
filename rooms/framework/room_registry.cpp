/*
 * Keeps the room tables in function-local statics, so registrations made during static
 * initialisation find the maps already constructed, and expands the puzzle counts into flag names
 * in ascending room order.
 */
#include "rooms/framework/room_registry.h"

#include "game/globals.h"

namespace game {

std::map<int, eng::SceneFactory>& roomRegistry() {
    static std::map<int, eng::SceneFactory> registry;
    return registry;
}

std::map<int, int>& roomPuzzleCounts() {
    static std::map<int, int> counts;
    return counts;
}

std::vector<std::string> allPuzzleFlags() {
    std::vector<std::string> out;
    for (auto [room, puzzles] : roomPuzzleCounts())
        for (int p = 1; p <= puzzles; ++p)
            out.push_back(puzzleFlagName(room, p));
    return out;
}

} // namespace game
