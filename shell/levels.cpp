#include "shell/levels.h"

#include "engine/display/scroll_view.h"
#include "engine/engine.h"
#include "game/artassets.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "rooms/framework/room_registry.h"

#include <cmath>

namespace game {

namespace {

constexpr int kRows = 11, kColumns = 5;
constexpr double kPitch = 55; // distance between tile centres
constexpr double kTileSize = 50;
constexpr double kTileRadius = 5;
constexpr double kLabelSize = 20;
constexpr double kHandOverSlop = 5; // a finger this far from its start scrolls instead
const eng::Color kLockedFill{0.7, 0.1, 0.1};

// An open tile claims its touch; a finger that strays more than the slop from where it came
// down hands the touch to the scrolling view, so a drag never starts a room.
void makeOpen(eng::Node& tile, int room, eng::NodeRef scroll) {
    tile.addTouchHandler([room, scroll](eng::TouchEvent& ev) {
        switch (ev.phase) {
        case eng::TouchPhase::Began:
            eng::engine().setFocus(ev.touchId, ev.target);
            if (auto s = scroll.lock())
                eng::stopScrolling(*s); // a finger on the content stops a fling
            break;
        case eng::TouchPhase::Moved:
            if (std::abs(ev.pos.x - ev.start.x) > kHandOverSlop ||
                std::abs(ev.pos.y - ev.start.y) > kHandOverSlop)
                if (auto s = scroll.lock())
                    eng::handOver(*s, ev);
            break;
        case eng::TouchPhase::Ended:
            globals().levelInPlay = room;
            eng::engine().scenes().gotoScene(roomSceneName(room));
            break;
        }
    });
}

eng::NodePtr buildGrid(const eng::NodePtr& scroll) {
    const int last = lastLevelOpened(); // read once, as the grid is built
    auto grid = eng::newGroup();
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const int n = 50 + kColumns * (r - 1) + c;
            auto tile =
                eng::newRoundRect(kPitch * c, kPitch * r, kTileSize, kTileSize, kTileRadius);
            if (n > last)
                tile->fill = kLockedFill;
            else
                makeOpen(*tile, n, scroll);
            auto label = eng::newText(std::to_string(n), kPitch * c, kPitch * r, kLabelSize);
            label->fill = {0, 0, 0};
            grid->insert(tile);
            grid->insert(label);
            if (n > kLastRoom)
                tile->visible = label->visible = false;
        }
    }
    return grid;
}

class LevelsScene : public eng::Scene {
  public:
    void willShow() override {
        view().clear(); // a fresh display on every visit
        scroll_ = eng::newScrollView(0, 80, 320, 355, 320, 600);
        eng::makeScrollable(scroll_); // no background of its own: the scene's shows through
        auto back = getBackIcon(50, 50);
        auto grid = buildGrid(scroll_);
        auto background = getBackground2();
        scroll_->insert(grid);
        view().insert(background);
        view().insert(scroll_);
        view().insert(back);
    }

    void didShow() override {
        for (auto& f : allPuzzleFlags())
            globals().flags[f] = false;
        // The room most likely opened from here: the highest unlocked.
        eng::engine().expectScene(roomSceneName(lastLevelOpened()));
        keys_ = eng::engine().addKeyListener([](const eng::KeyEvent& ev) {
            if (ev.key != "back")
                return false;
            if (ev.phase == eng::KeyPhase::Down)
                return true; // taken, so the system does not leave the game
            eng::engine().scenes().gotoScene(kMenuScene);
            return false;
        });
    }

    void didHide() override { stopListening(); }

    void destroy() override {
        stopListening();
        scroll_ = nullptr;
    }

  private:
    void stopListening() {
        if (keys_ && eng::enginePtr()) // none while the engine itself is going away
            eng::enginePtr()->removeKeyListener(keys_);
        keys_ = 0;
    }

    eng::NodePtr scroll_;
    int keys_ = 0;
};

} // namespace

std::unique_ptr<eng::Scene> makeLevelsScene() {
    return std::make_unique<LevelsScene>();
}

} // namespace game
