#pragma once
// The scene shown for a room that is not built yet: its number, and the back key to the menu.

#include "engine/scene/scene.h"

namespace game {

class PlaceholderRoom : public eng::Scene {
  public:
    explicit PlaceholderRoom(int room) : room_(room) {}
    void willShow() override;
    void didShow() override;
    void didHide() override;

  private:
    int room_;
    int keyListener_ = 0;
};

} // namespace game
