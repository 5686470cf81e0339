/*
 * Fills the screen with a notice naming the room and waits for a key to return to the menu. The
 * view is rebuilt on each showing, and the key listener lives only from didShow to didHide.
 */
#include "shell/placeholder_scene.h"

#include "engine/engine.h"
#include "game/scene_names.h"

namespace game {

void PlaceholderRoom::willShow() {
    view().clear();
    auto bg = eng::newRect(160, 240, 320, 480);
    bg->fill = {0.15, 0.15, 0.2};
    view().insert(bg);
    auto t = eng::newText("Room " + std::to_string(room_) + " is being built", 160, 220, 20);
    view().insert(t);
    auto t2 = eng::newText("Press back for the main menu", 160, 260, 14);
    view().insert(t2);
}

void PlaceholderRoom::didShow() {
    eng::engine().scenes().removeHidden();
    keyListener_ = eng::engine().addKeyListener([](const eng::KeyEvent& k) {
        if (k.phase == eng::KeyPhase::Up)
            eng::engine().scenes().gotoScene(kMenuScene);
        // Both press and release are taken; the scene changes on the release.
        return true;
    });
}

void PlaceholderRoom::didHide() {
    eng::engine().removeKeyListener(keyListener_);
}

} // namespace game
