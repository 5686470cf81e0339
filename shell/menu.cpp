#include "shell/menu.h"

#include "engine/engine.h"
#include "shell/globals.h"
#include "shell/scene_names.h"
#include "shell/sfx.h"

namespace game {

void loadMenuModule() {
    auto& g = globals();
    g._W = 320;
    g._H = 480;
    g._hW = 160;
    g._hH = 240;
    g.rateUsPopupFrequency = 200;
    g.exitPicture.reset();
    g.sceneToReLoad = "";
}

namespace {
class MenuScene : public eng::Scene {
  public:
    void create() override {
        auto play = eng::newImage("assets/play.png", 105, 105, 160, 260);
        play->addTouchHandler([](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended)
                eng::engine().scenes().gotoScene(kLevelsScene);
        });
        view().insert(play);
    }
    void willShow() override { sfx::init(); }
    void didShow() override {
        eng::engine().scenes().removeHidden();
        sfx::playBackgroundMusic();
    }
};
} // namespace

std::unique_ptr<eng::Scene> makeMenuScene() { return std::make_unique<MenuScene>(); }

} // namespace game
