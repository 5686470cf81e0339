#include "rooms/levels/level83art.h"

#include "game/globals.h"

namespace game::level83art {

using namespace room;

NamedViews getMainRoom() {
    return views(83, {{"rainbow-1 copy", "rainbow-1 copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(83, {{"rainbow-2", "rainbow-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// A fixed "I", then five letter tiles: the word the rainbow asks for.
Panel getPuzzle() {
    Panel p;
    p.group->insert(textpad(320, 225, 160, 220));
    p.group->insert(fixedText("I", 72, 205));
    for (double x : {107, 142, 177, 212, 247})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton(160, 270);
    // I N D I G O
    p.puzzle.solution = {{1, 15}, {2, 5}, {3, 10}, {4, 8}, {5, 16}};
    p.puzzle.flag = puzzleFlagName(83);
    return p;
}

} // namespace game::level83art
