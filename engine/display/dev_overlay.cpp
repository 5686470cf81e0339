#include "engine/display/dev_overlay.h"

namespace eng {

DevOverlay::DevOverlay() : layer_(newGroup()) {}

void DevOverlay::setOn(bool on) {
    on_ = on;
    if (!on_)
        layer_->clear(); // nothing of it lingers while it is off
}

Node* DevOverlay::layerFor(Scene* shown) {
    if (!on_ || !painter_)
        return nullptr;
    layer_->clear();
    painter_(*layer_, shown);
    return layer_.get();
}

} // namespace eng
