/*
 * Reads the room number out of a scene name: "level51" gives 51, while "levels", "level" and
 * "level5x" give 0.
 */
#include "game/scene_names.h"

#include <cctype>

namespace game {

int roomOfScene(const std::string& name) {
    if (name.size() < 6 || name.rfind("level", 0) != 0 || name == "levels")
        return 0;
    int n = 0;
    for (std::size_t i = 5; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0;
        n = n * 10 + (name[i] - '0');
        // Stopping here keeps n from overflowing on long digit runs.
        if (n > 1000)
            return 0;
    }
    return n;
}

} // namespace game
