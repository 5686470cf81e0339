#include "shell/levels.h"

#include "engine/engine.h"
#include "shell/gamesettings.h"
#include "shell/globals.h"
#include "shell/scene_names.h"

namespace game {

namespace {
class LevelsScene : public eng::Scene {
  public:
    void willShow() override {
        view().clear();
        int last = lastLevelOpened();
        for (int n = 51; n <= 100; ++n) {
            int r = (n - 51) / 5 + 1, c = (n - 51) % 5 + 1;
            auto tile = eng::newRoundRect(55 * c, 80 + 55 * r, 50, 50, 5);
            if (n > last) {
                tile->fill = {0.7, 0.1, 0.1};
            } else {
                tile->addTouchHandler([n](eng::TouchEvent& ev) {
                    if (ev.phase != eng::TouchPhase::Ended)
                        return;
                    globals().levelInPlay = n;
                    eng::engine().scenes().gotoScene(roomSceneName(n));
                });
            }
            view().insert(tile);
            auto label = eng::newText(std::to_string(n), 55 * c, 80 + 55 * r, 20);
            label->fill = {0, 0, 0};
            view().insert(label);
        }
    }
    void didShow() override {
        for (auto& f : allPuzzleFlags())
            globals().flags[f] = false;
    }
};
} // namespace

std::unique_ptr<eng::Scene> makeLevelsScene() { return std::make_unique<LevelsScene>(); }

} // namespace game
