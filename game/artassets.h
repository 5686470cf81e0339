#pragma once
// Shared art: the home button of every room, the level select's and the menu's pictures.

#include "engine/display/node.h"

#include <string>

namespace game {

struct HomeKey {
    eng::NodePtr group;   // picture, label box, label
    eng::NodePtr picture; // assets/home.png, name "homeKey"
};

// Reads `levelInPlay` for its label ("Level51").
HomeKey getHomeKey();

// ---- level select ----

// assets/back.png, 57 x 57, centred at (x, y); goes to the menu on touch end.
eng::NodePtr getBackIcon(double x, double y);
// assets/background2.jpg, 384 x 568, centred on the content area.
eng::NodePtr getBackground2();

// ---- main menu ----

// A text button: assets/general-btn.png (150 x 40) with a white label above it, both centred
// on the same point. Handlers go on `image`, the part that can be touched.
struct TextButton {
    eng::NodePtr group;
    eng::NodePtr image;
    eng::NodePtr label;
};

// assets/background.jpg, 384 x 568, centred on the content area.
eng::NodePtr getBackground();

struct MenuSceneIcons {
    eng::NodePtr sound;    // getSoundIcon at (28, 392)
    eng::NodePtr play;     // getPlayIcon at (160, 260)
    eng::NodePtr moreApps; // getMoreAppsIcon at (28, 325)
};
MenuSceneIcons getMenuSceneIcons();

// The sound switch, assets/speaker.png 57 x 57: opacity 0.3 when built with sound off. It
// switches the sound on touch end.
eng::NodePtr getSoundIcon(double x, double y);
// assets/play.png, 105 x 105; goes to the level select on touch end.
eng::NodePtr getPlayIcon(double x, double y);
// A group holding assets/more-apps.png, 57 x 57; offers more games on touch end.
eng::NodePtr getMoreAppsIcon(double x, double y);

// Text buttons with labels of size 23 (Close: 24). No handlers of their own.
TextButton getShareAppButton(); // always at (160, 340)
TextButton getGuideButton(double x, double y);
TextButton getRateUsButton(double x, double y);
TextButton getCloseBrowserButton(double x, double y);

} // namespace game
