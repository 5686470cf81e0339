#include "engine/display/scroll_view.h"

#include <algorithm>

namespace eng {

namespace {
void clampScroll(Node& s) {
    double maxY = std::max(0.0, s.contentH - s.h);
    s.scrollY = std::clamp(s.scrollY, 0.0, maxY);
}
} // namespace

void makeScrollable(const NodePtr& scroll) {
    NodeRef ref = scroll;
    auto startScroll = std::make_shared<double>(0);
    scroll->addTouchHandler([ref, startScroll](TouchEvent& ev) {
        NodePtr s = ref.lock();
        if (!s)
            return;
        if (ev.phase == TouchPhase::Began) {
            engine().setFocus(ev.touchId, s.get());
            *startScroll = s->scrollY;
        } else if (ev.phase == TouchPhase::Moved) {
            s->scrollY = *startScroll - (ev.pos.y - ev.start.y);
            clampScroll(*s);
        } else {
            engine().setFocus(ev.touchId, nullptr);
        }
    });
}

void handOver(Node& scroll, const TouchEvent& ev) { engine().setFocus(ev.touchId, &scroll); }

void wheelScroll(Engine& e, Point p, double dy) {
    Node* best = nullptr;
    forEachNode(e.sceneLayer(), [&](Node& n) {
        if (n.kind == Kind::Scroll && n.effectivelyVisible() && n.hitTest(p))
            best = &n;
    });
    if (best) {
        best->scrollY += dy;
        clampScroll(*best);
    }
}

} // namespace eng
