/*
 * Switches sound on and off through the stored soundOn setting, keeping the icon's opacity, the
 * music and the saved settings in step, and offers the other game's store page.
 */
#include "game/icon_actions.h"

#include "engine/engine.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/sfx.h"

namespace game::menu_actions {

double soundIconOpacityWhenBuilt() {
    return soundOn() ? 1.0 : 0.3;
}

void toggleSound(eng::Node& icon) {
    if (soundOn()) {
        gamesettings()["soundOn"] = false;
        icon.alpha = 0.5;
        sfx::stopMusic();
        saveSettings();
    } else {
        gamesettings()["soundOn"] = true;
        icon.alpha = 1;
        saveSettings();
        // playBackgroundMusic returns at once while soundOn() is false, so the setting is switched
        // before this call.
        sfx::playBackgroundMusic();
    }
}

void offerMoreGames() {
    eng::engine().showAlert("More Games", "Would you like to see more of our games?",
                            {"Sure", "No, Thanks"}, [](int answer) {
                                if (answer == 1)
                                    eng::engine().openStorePage(globals().otherGameAppId,
                                                                globals().otherGamePackageName);
                            });
}

} // namespace game::menu_actions
