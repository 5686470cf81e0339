#pragma once
// The developer overlay: display objects drawn above the stage but kept outside it, so that
// they take no touches and no dump or expectation sees them. While it is on, the painter that
// the game installs rebuilds it from the scene shown, each time a frame is drawn.

#include "engine/display/node.h"

#include <functional>

namespace eng {

class Scene;

class DevOverlay {
  public:
    // Fills `layer` (emptied before each call) with what to draw over the scene `shown`
    // (null while no scene is shown).
    using Painter = std::function<void(Node& layer, Scene* shown)>;

    DevOverlay();
    void setPainter(Painter painter) { painter_ = std::move(painter); }
    void setOn(bool on);
    void toggle() { setOn(!on_); }
    bool on() const { return on_; }
    // The objects to draw over the stage now: null while off or without a painter.
    Node* layerFor(Scene* shown);

  private:
    bool on_ = false;
    Painter painter_;
    NodePtr layer_;
};

} // namespace eng
