#pragma once
// The blank scene through which a room restarts from scratch.

#include "engine/scene/scene.h"

namespace game {

class DummyScene : public eng::Scene {
  public:
    void willShow() override;
    void didShow() override;
};

} // namespace game
