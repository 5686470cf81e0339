/*
 * Supplies room 76's views and items, the open door kept apart from the six views before it.
 */
#include "rooms/levels/level76art.h"

namespace game::level76art {

using namespace room;

NamedViews getMainRoom() {
    return views(76, {{"lab-1 copy", "lab-1 copy.jpg"},
                      {"lab-2", "lab-2.jpg"},
                      {"lab-3", "lab-3.jpg"},
                      {"lab-4", "lab-4.jpg"},
                      {"lab-5", "lab-5.jpg"},
                      {"lab-6", "lab-6.jpg"}});
}

NamedViews getDoorOpen() {
    return views(76, {{"lab-7", "lab-7.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    // H2 can share slot 1 with the key because it is used up before the key is handed out.
    return {{"H2", "H2 copy.png", 1}, {"O2", "O2 copy.png", 2}, {"key", "key copy.png", 1}};
}

} // namespace game::level76art
