/*
 * Builds the shared pictures and buttons as display nodes and hands them to the caller, who places
 * them in a scene. Icons get their touch handler here, through onTouchEnd, and lead to another
 * scene or into menu_actions. The text buttons and the home key come without one, so the caller
 * must add it to the image or picture.
 */
#include "game/artassets.h"

#include "engine/engine.h"
#include "engine/input/touch.h"
#include "game/globals.h"
#include "game/icon_actions.h"
#include "game/scene_names.h"

namespace game {

HomeKey getHomeKey() {
    HomeKey k;
    k.group = eng::newGroup();
    k.picture = eng::newImage("assets/home.png", 57, 57, 290, 390);
    k.picture->tag = "homeKey";
    k.group->insert(k.picture);
    auto box = eng::newRoundRect(160, 350, 80, 25, 5);
    box->fill = {0.2, 0.2, 0.2};
    k.group->insert(box);
    // The level is read once, here: a later change of levelInPlay does not alter this label.
    auto label = eng::newText("Level" + std::to_string(globals().levelInPlay), 160, 350, 20);
    k.group->insert(label);
    return k;
}

namespace {

// A touch handler that runs `fn` when the touch ends.
eng::TouchHandler onTouchEnd(std::function<void()> fn) {
    // Other phases of the touch are ignored, so holding a finger down does nothing until it is
    // lifted.
    return [fn = std::move(fn)](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Ended)
            fn();
    };
}

// The label goes into the group after the image so that it lies above it.
TextButton textButton(const std::string& label, double size, double x, double y) {
    TextButton b;
    b.group = eng::newGroup();
    b.image = eng::newImage("assets/general-btn.png", 150, 40, x, y);
    b.label = eng::newText(label, x, y, size); // white, the default text colour
    b.group->insert(b.image);
    b.group->insert(b.label);
    return b;
}

} // namespace

eng::NodePtr getBackIcon(double x, double y) {
    auto icon = eng::newImage("assets/back.png", 57, 57, x, y);
    icon->addTouchHandler(onTouchEnd([] { eng::engine().scenes().gotoScene(kMenuScene); }));
    return icon;
}

eng::NodePtr getBackground2() {
    // Larger than the content area it is centred on: it spans x -32 to 352 and y -44 to 524.
    return eng::newImage("assets/background2.jpg", 384, 568, 160, 240);
}

eng::NodePtr getBackground() {
    return eng::newImage("assets/background.jpg", 384, 568, 160, 240);
}

MenuSceneIcons getMenuSceneIcons() {
    // The values fill the struct by position, so their order must stay sound, play, moreApps.
    return {getSoundIcon(28, 392), getPlayIcon(160, 260), getMoreAppsIcon(28, 325)};
}

eng::NodePtr getSoundIcon(double x, double y) {
    auto icon = eng::newImage("assets/speaker.png", 57, 57, x, y);
    icon->alpha = menu_actions::soundIconOpacityWhenBuilt();
    // The icon owns its handler, so a strong pointer captured there would form a cycle and keep
    // the icon alive for good. The weak one is locked at each touch.
    eng::NodeRef ref = icon;
    icon->addTouchHandler(onTouchEnd([ref] {
        if (auto n = ref.lock())
            menu_actions::toggleSound(*n);
    }));
    return icon;
}

eng::NodePtr getPlayIcon(double x, double y) {
    auto icon = eng::newImage("assets/play.png", 105, 105, x, y);
    icon->addTouchHandler(onTouchEnd([] { eng::engine().scenes().gotoScene(kLevelsScene); }));
    return icon;
}

eng::NodePtr getMoreAppsIcon(double x, double y) {
    auto group = eng::newGroup();
    auto icon = eng::newImage("assets/more-apps.png", 57, 57, x, y);
    // The handler sits on the picture, while the caller receives the group around it.
    icon->addTouchHandler(onTouchEnd(menu_actions::offerMoreGames));
    group->insert(icon);
    return group;
}

TextButton getShareAppButton() {
    return textButton("Share", 23, 160, 340);
}
TextButton getGuideButton(double x, double y) {
    return textButton("Guide", 23, x, y);
}
TextButton getRateUsButton(double x, double y) {
    return textButton("Rate Us", 23, x, y);
}
TextButton getCloseBrowserButton(double x, double y) {
    return textButton("Close", 24, x, y);
}

} // namespace game
