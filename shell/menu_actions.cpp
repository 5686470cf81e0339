/*
 * Carries out the main menu's actions through engine alerts, the store, mail and SMS, and the
 * guide pop-up. The rating state lives in the settings and is saved after each change, while the
 * guide's Close button is held weakly in the session. That weak reference also serves as the sign
 * that the guide is up, so openGuide and closeGuide must keep it in step with the button on
 * screen.
 */
#include "shell/menu_actions.h"

#include "engine/engine.h"
#include "game/artassets.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/session.h"
#include "game/sfx.h"
#include "shell/guide_popup.h"

namespace game::menu_actions {

namespace {
const std::string kRatingTitle = "Rate our game";
const std::string kShareSubject = "Game Recommendation";

// Any state other than "No" ends the prompts, since runRatingPrompt returns at once on it.
void setRatedUs(const std::string& state) {
    gamesettings()["ratedUsOnAppStore"] = state;
    saveSettings();
}

void openRatingPopup() {
    eng::engine().openRating(globals().iOSAppId, globals().googlePlayPackageName);
}

// The guide's Close button, while it is up.
struct GuideClose {
    eng::NodeRef button;
};
eng::NodeRef& closeButton() {
    return session().part<GuideClose>().button;
}
} // namespace

void runRatingPrompt() {
    if (ratedUsOnAppStore() != "No")
        return;
    // With a frequency of 200 and a count starting at 0, visits 1 to 201 are counted and the 202nd
    // prompts.
    if (ratedUsCount() > globals().rateUsPopupFrequency) {
        // The count stays: a prompt closed without an answer comes again next visit.
        eng::engine().showAlert(kRatingTitle, "Take a second to rate our game! Thank you :)",
                                {"Sure", "Later", "Never"}, [](int answer) {
                                    if (answer == 1) {
                                        openRatingPopup();
                                        setRatedUs("Yes");
                                    } else if (answer == 2) {
                                        // "Later" starts the count over, so the full number of
                                        // visits must pass before the next prompt.
                                        gamesettings()["ratedUsCount"] = 0;
                                        saveSettings();
                                    } else if (answer == 3) {
                                        setRatedUs("Never");
                                    }
                                });
        return;
    }
    gamesettings()["ratedUsCount"] = ratedUsCount() + 1;
    saveSettings();
}

void rateUs() {
    openRatingPopup();
    setRatedUs("Yes");
}

std::string shareBody() {
    const auto& g = globals();
    return g.gameRecommText + g.googlePlayLink + " - " + g.iTunesLink;
}

void offerShare() {
    eng::engine().showAlert("Share our Game", "Take a second to share our game, Thank you :)",
                            {"Email", "SMS", "Later"}, [](int answer) {
                                if (answer == 1)
                                    eng::engine().openMail(kShareSubject, shareBody());
                                else if (answer == 2)
                                    eng::engine().openSms(shareBody());
                            });
}

void openGuide() {
    // Clears a guide already up, so that a second Close button is not left behind with nothing
    // pointing to it.
    closeGuide();
    guide::showPopup(guide::openingRoom());
    // Above the scenes, outside the menu's own objects; it acts when a finger comes down.
    TextButton close = getCloseBrowserButton(95, 30);
    close.image->addTouchHandler([](eng::TouchEvent& ev) {
        if (ev.phase == eng::TouchPhase::Began)
            closeGuide();
    });
    eng::engine().sceneLayer().insert(close.group);
    closeButton() = close.group;
}

void closeGuide() {
    auto g = closeButton().lock();
    if (!g)
        return;
    // Forgotten before the closing starts, so a further call finds nothing to do; `g` keeps the
    // node alive until it is removed below.
    closeButton().reset();
    // The engine may already be going away when a scene's hiding leads here.
    if (auto* e = eng::enginePtr())
        e->closeWebPopup();
    g->removeSelf();
}

} // namespace game::menu_actions
