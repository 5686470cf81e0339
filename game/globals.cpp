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

const std::vector<std::string>& allPuzzleFlags() {
    static const std::vector<std::string> names = [] {
        const int rooms[] = {51, 52, 53, 54, 56, 59, 60, 61, 64, 65, 67, 68, 69, 70,
                             74, 75, 79, 83, 85, 88, 90, 93, 94, 95, 96, 98, 99, 100};
        std::vector<std::string> out;
        for (int r : rooms) {
            out.push_back(puzzleFlagName(r, 1));
            if (r == 90)
                out.push_back(puzzleFlagName(90, 2));
        }
        return out;
    }();
    return names;
}

} // namespace game
