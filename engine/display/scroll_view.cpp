#include "engine/display/scroll_view.h"

#include "engine/display/scroll_motion.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

// The motion of one scrolling view. Its touch handler owns it, so it lives exactly as long as
// the view's handling; the ticker that drives a fling is cancelled with it.
struct ScrollState {
    NodeRef node;
    ScrollMotion motion;
    bool tracking = false;
    int touchId = 0;
    Timer ticker;

    ~ScrollState() { ticker.cancel(); }

    // Takes the view's present position and extent (either may have been set directly).
    void sync(Node& n) {
        motion.setRange(n.contentH - n.h);
        if (!motion.moving() && !motion.dragging())
            motion.setOffset(n.scrollY);
    }
};

// Scroll nodes by id, to find their motion again when a child hands a touch over.
std::unordered_map<std::uint64_t, std::weak_ptr<ScrollState>>& registry() {
    static std::unordered_map<std::uint64_t, std::weak_ptr<ScrollState>> r;
    return r;
}

std::shared_ptr<ScrollState> stateOf(const Node& n) {
    auto it = registry().find(n.id);
    return it == registry().end() ? nullptr : it->second.lock();
}

void startTicker(const std::shared_ptr<ScrollState>& s) {
    s->ticker.cancel();
    if (!s->motion.moving())
        return;
    std::weak_ptr<ScrollState> weak = s;
    s->ticker = engine().animator().after(
        1000.0 / kFramesPerSecond,
        [weak] {
            auto st = weak.lock();
            if (!st)
                return;
            NodePtr n = st->node.lock();
            if (!n) {
                st->ticker.cancel();
                return;
            }
            st->motion.setRange(n->contentH - n->h);
            st->motion.step(engine().nowMs());
            n->scrollY = st->motion.offset();
            if (!st->motion.moving())
                st->ticker.cancel();
        },
        -1);
}

// The finger takes hold of the content: anchorPos is where it held it.
void grab(ScrollState& s, Node& n, const TouchEvent& ev, double anchorPos) {
    s.ticker.cancel();
    s.motion.stop();
    s.sync(n);
    s.tracking = true;
    s.touchId = ev.touchId;
    s.motion.beginDrag(anchorPos);
    s.motion.dragTo(ev.timeMs, ev.pos.y);
    n.scrollY = s.motion.offset();
    engine().setFocus(ev.touchId, &n);
}

} // namespace

void makeScrollable(const NodePtr& scroll) {
    std::erase_if(registry(), [](auto& entry) { return entry.second.expired(); });
    auto state = std::make_shared<ScrollState>();
    state->node = scroll;
    registry()[scroll->id] = state;
    scroll->addTouchHandler([state](TouchEvent& ev) {
        NodePtr n = state->node.lock();
        if (!n)
            return;
        switch (ev.phase) {
        case TouchPhase::Began:
            grab(*state, *n, ev, ev.pos.y);
            break;
        case TouchPhase::Moved:
            if (state->tracking && ev.touchId == state->touchId) {
                state->motion.setRange(n->contentH - n->h);
                state->motion.dragTo(ev.timeMs, ev.pos.y);
                n->scrollY = state->motion.offset();
            }
            break;
        case TouchPhase::Ended:
            if (state->tracking && ev.touchId == state->touchId) {
                state->tracking = false;
                state->motion.setRange(n->contentH - n->h);
                state->motion.endDrag(ev.timeMs, ev.pos.y);
                n->scrollY = state->motion.offset();
                startTicker(state);
            }
            break;
        }
    });
}

void handOver(Node& scroll, const TouchEvent& ev) {
    auto s = stateOf(scroll);
    if (!s) {
        engine().setFocus(ev.touchId, &scroll);
        return;
    }
    grab(*s, scroll, ev, ev.start.y);
}

void stopScrolling(Node& scroll) {
    if (auto s = stateOf(scroll)) {
        s->ticker.cancel();
        s->motion.stop();
    }
}

bool isScrolling(const Node& scroll) {
    auto s = stateOf(scroll);
    return s && s->motion.moving();
}

void wheelScroll(Engine& e, Point p, double dy) {
    // Alerts take every input; the web pop-up takes what falls inside it (its page scrolls).
    if (!e.alerts().empty())
        return;
    Node* root = &e.sceneLayer();
    if (e.webPopup() && e.webPopup()->rect.contains(p)) {
        if (e.webPopup()->page.expired())
            return;
        root = e.webPopup()->overlay.get();
    }
    Node* best = nullptr;
    forEachNode(*root, [&](Node& n) {
        if (n.kind == Kind::Scroll && n.effectivelyVisible() && n.hitTest(p))
            best = &n;
    });
    if (!best)
        return;
    auto s = stateOf(*best);
    if (!s) {
        best->scrollY =
            std::clamp(best->scrollY + dy, 0.0, std::max(0.0, best->contentH - best->h));
        return;
    }
    if (s->tracking && e.touchActive(s->touchId))
        return; // a finger holds the content
    s->ticker.cancel();
    s->motion.stop();
    s->sync(*best);
    s->motion.setOffset(best->scrollY + dy);
    best->scrollY = s->motion.offset();
}

} // namespace eng
