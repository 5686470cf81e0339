#include "shell/menu.h"

#include "engine/engine.h"
#include "game/artassets.h"
#include "game/globals.h"
#include "game/sfx.h"
#include "shell/menu_actions.h"

namespace game {

void loadMenuModule() {
    auto& g = globals();
    g._W = 320;
    g._H = 480;
    g._hW = g._W / 2;
    g._hH = g._H / 2;
    g.rateUsPopupFrequency = 200;
    // Our own configuration: invented addresses on an example domain and ids that no store
    // has given out.
    g.gameRecommText = "Can you escape all fifty locked rooms? Get it now:";
    g.iTunesLink = "https://fiftyrooms.example/app-store";
    g.googlePlayLink = "https://fiftyrooms.example/google-play";
    g.iOSAppId = "000000051";
    g.googlePlayPackageName = "com.example.fiftyrooms";
    // Where the walkthrough page the build writes (build/walkthrough/index.html) is put up;
    // the pop-up draws the same walkthrough itself.
    g.guideLink = "https://fiftyrooms.example/walkthrough/index.html";
    g.otherGameAppId = "000000052";
    g.otherGamePackageName = "com.example.morerooms";
    g.exitPicture.reset();
    g.sceneToReLoad = "";
}

namespace {

class MenuScene : public eng::Scene {
  public:
    void create() override {
        background_ = getBackground();
        MenuSceneIcons icons = getMenuSceneIcons();
        sound_ = icons.sound;
        play_ = icons.play;
        moreApps_ = icons.moreApps;
        share_ = getShareAppButton();
        guide_ = getGuideButton(160, 385);
        rateUs_ = getRateUsButton(160, 430);
        for (auto& n :
             {background_, sound_, play_, share_.group, moreApps_, rateUs_.group, guide_.group})
            view().insert(n);
    }

    void willShow() override { sfx::init(); }

    void didShow() override {
        eng::engine().scenes().removeHidden();
        sfx::playBackgroundMusic();
        menu_actions::runRatingPrompt();
        shareTap_ =
            share_.image->addTapHandler([](eng::TouchEvent&) { menu_actions::offerShare(); });
        guideTap_ =
            guide_.image->addTapHandler([](eng::TouchEvent&) { menu_actions::openGuide(); });
        rateUsTap_ = rateUs_.image->addTapHandler([](eng::TouchEvent&) { menu_actions::rateUs(); });
    }

    void didHide() override {
        // The guide belongs to the menu: a scene shown over it would bury its Close button.
        menu_actions::closeGuide();
        if (!share_.image)
            return;
        share_.image->removeTapHandler(shareTap_);
        guide_.image->removeTapHandler(guideTap_);
        rateUs_.image->removeTapHandler(rateUsTap_);
    }

    void destroy() override {
        background_ = sound_ = play_ = moreApps_ = nullptr;
        share_ = guide_ = rateUs_ = {};
    }

  private:
    eng::NodePtr background_, sound_, play_, moreApps_;
    TextButton share_, guide_, rateUs_;
    eng::HandlerId shareTap_ = 0, guideTap_ = 0, rateUsTap_ = 0;
};

} // namespace

std::unique_ptr<eng::Scene> makeMenuScene() {
    return std::make_unique<MenuScene>();
}

} // namespace game
