/*
 * Builds the home button as one group: the picture, a dark box over it and a label with the level
 * in play, inserted from bottom to top.
 */
#include "shell/artassets.h"

#include "shell/globals.h"

namespace game {

HomeKey getHomeKey() {
    HomeKey k;
    k.group = eng::newGroup();
    k.picture = eng::newImage("assets/home.png", 57, 57, 290, 390);
    k.picture->itemName = std::nullopt;
    k.picture->tag = "homeKey";
    k.group->insert(k.picture);
    auto box = eng::newRoundRect(160, 350, 80, 25, 5);
    box->fill = {0.2, 0.2, 0.2};
    k.group->insert(box);
    auto label = eng::newText("Level" + std::to_string(globals().levelInPlay), 160, 350, 20);
    k.group->insert(label);
    return k;
}

} // namespace game
