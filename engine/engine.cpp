/*
 * Routes touches, keys and frames to the objects on the stage. A touch stays in touches_ from its
 * beginning to its end, and where it begins settles whether an alert, the web pop-up or the scene
 * layer receives it. Within the scene layer, handlers may claim a touch with setFocus or keep
 * hearing its moves with follow, and a pending scene change stops the delivery. Handlers may
 * destroy nodes, detach each other or open and close alerts, so the code works from weak handles
 * and copies and checks again before each call.
 */
#include "engine/engine.h"
#include "engine/services/json_store.h"

#include "engine/services/url.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
Engine* currentEngine = nullptr;
constexpr double kTapSlop = 10; // a touch ending within this many points of its start is a tap
} // namespace

// Needs a current engine; code that may run without one asks enginePtr() instead.
Engine& engine() {
    return *currentEngine;
}
Engine* enginePtr() {
    return currentEngine;
}
void setEngine(Engine* e) {
    currentEngine = e;
}

// scenes_ is built from *sceneLayer_, so sceneLayer_ has to stay declared before it in the class.
Engine::Engine(EngineServices services)
    : services_(std::move(services)), root_(newGroup()), sceneLayer_(newGroup()),
      overlayLayer_(newGroup()), scenes_(*sceneLayer_) {
    // Inserted before the overlay layer, which therefore lies above the scenes.
    root_->insert(sceneLayer_);
    root_->insert(overlayLayer_);
    // Only the first engine makes itself current; a further one has to be chosen with setEngine.
    if (!currentEngine)
        currentEngine = this;
}

Engine::~Engine() {
    // Stopped before the scenes go, since timers and transitions may refer to their objects.
    animator_.cancelAll();
    scenes_.destroyAll(); // while the engine is still current: scenes reach it as they go
    gameState_.reset();   // likewise, after the scenes that use it
    if (currentEngine == this)
        currentEngine = nullptr;
}

void Engine::frame() {
    if (inputObserver_)
        inputObserver_->frameRan();
    // The animator is handed the flush to run within its frame; the second one below picks up
    // scene changes still waiting when it is done.
    animator_.advanceFrame([this] { scenes_.flush(); });
    scenes_.flush();
}

void Engine::runAfterFrame() {
    while (!afterFrame_.empty()) {
        auto work = std::move(afterFrame_.front());
        // Taken off the queue before it runs: work that throws is not run a second time, and work
        // it adds joins the end and runs in this same loop.
        afterFrame_.pop_front();
        work();
    }
}

void Engine::runFrames(long n) {
    for (long i = 0; i < n; ++i)
        frame();
}

// The clock is moved alone only if the engine is idle and the animator agrees to skip; otherwise
// all n frames run one by one.
void Engine::catchUpFrames(long n) {
    // A recording counts every frame: it sees them run.
    if (inputObserver_ || !(idle() && animator_.skipIdleFrames(n)))
        runFrames(n);
}

// ---- the scene expected next ----

void Engine::expectScene(const std::string& scene) {
    // Naming the same scene again keeps its preview, and also the knowledge that building it
    // failed.
    if (scene == expected_)
        return;
    expected_ = scene;
    preview_.reset();
    previewTried_ = false;
}

Node* Engine::expectedScenePreview() {
    if (expected_.empty() || expected_ == scenes_.currentName()) {
        preview_.reset(); // shown already: its own objects are on the stage
        return nullptr;
    }
    if (!previewTried_ && previewMaker_) {
        // Set before the maker runs, so one that returns null is not asked again until another
        // scene is expected. With no maker it stays false, and one set later still gets its try.
        previewTried_ = true;
        preview_ = previewMaker_(expected_);
    }
    return preview_.get();
}

// ---- hit testing and delivery ----

static bool attachedTo(const Node& n, const Node& root) {
    // Climbs to the topmost ancestor. A node taken off the stage ends at itself or at the top of
    // its detached tree, not at the root.
    const Node* p = &n;
    while (p->parent())
        p = p->parent();
    return p == &root;
}

std::vector<NodePtr> Engine::receiversAt(Point p, bool taps) const {
    return receiversAt(p, taps, *sceneLayer_);
}

// Collects parents before children and siblings in drawing order, then reverses. A parent A with
// children B and C is found as A, B, C and returned as C, B, A.
std::vector<NodePtr> Engine::receiversAt(Point p, bool taps, Node& root) const {
    std::vector<NodePtr> found;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& n) {
        // An invisible node hides its whole subtree, whereas one with zero alpha or one the point
        // misses is only left out itself: its children are still tried.
        if (!n->visible)
            return;
        if (n->alpha > 0 && (taps ? n->hasTapHandlers() : n->hasTouchHandlers()) && n->hitTest(p))
            found.push_back(n);
        for (auto& c : n->children())
            walk(c);
    };
    walk(root.shared_from_this());
    std::reverse(found.begin(), found.end()); // topmost first
    return found;
}

// Returns true only when a handler left a scene change pending. The ids are noted first and each
// is looked up again at its turn, because a handler may alter the list; handlers added meanwhile
// wait for the next event.
bool Engine::runHandlers(Node& n, TouchEvent& ev, bool taps) {
    std::vector<HandlerId> ids;
    for (auto& h : taps ? n.tapHandlers() : n.touchHandlers())
        ids.push_back(h.id);
    for (HandlerId id : ids) {
        const auto& list = taps ? n.tapHandlers() : n.touchHandlers();
        auto it = std::find_if(list.begin(), list.end(), [&](auto& h) { return h.id == id; });
        if (it == list.end())
            continue; // detached before its turn
        // Asked before each handler, as the one before may have hidden the node or taken it off
        // the stage.
        if (!n.effectivelyVisible() || !attachedTo(n, *root_))
            return false;
        TouchHandler fn = it->fn; // the handler may detach itself
        ev.target = &n;
        fn(ev);
        if (scenes_.changePending())
            return true;
    }
    return false;
}

// Delivers to each receiver in turn; true when a scene change stopped the delivery.
void Engine::deliver(std::vector<NodePtr> receivers, TouchEvent ev, bool taps) {
    std::vector<NodeRef> refs(receivers.begin(), receivers.end());
    receivers.clear(); // hold only weak handles: destroyed receivers are skipped
    for (auto& r : refs) {
        NodePtr n = r.lock();
        if (!n || !n->effectivelyVisible() || !attachedTo(*n, *root_))
            continue;
        if (runHandlers(*n, ev, taps))
            return;
        // Checked after all of the object's handlers have run, so a claim by one of them does not
        // silence the others on the same object, only the objects below.
        if (ev.phase == TouchPhase::Began && !taps) {
            auto t = touches_.find(ev.touchId);
            if (t != touches_.end() && !t->second.focus.expired())
                return; // claimed: it goes to that object alone
        }
    }
}

void Engine::touchBegan(int touchId, Point p) {
    // The same id beginning twice means its end was not heard: the earlier touch is ended at its
    // last known point, so its handlers can finish.
    if (touches_.count(touchId))
        touchEnded(touchId, touches_[touchId].last);
    if (inputObserver_)
        inputObserver_->touchBegan(touchId, p);
    ActiveTouch& t = touches_[touchId];
    t.start = t.last = p;
    if (!alerts_.empty()) {
        // Fixed for the whole touch: if the alert closes before the finger lifts, the stage still
        // hears nothing of it. A touch that began before the alert opened goes on reaching the
        // stage.
        t.toAlert = true;
        return;
    }
    TouchEvent ev{TouchPhase::Began, touchId, p, p, nowMs()};
    if (webPopup_ && webPopup_->rect.contains(p)) {
        // Marked even when the pop-up has no page, so the scene behind never gets a touch that
        // began inside the rectangle.
        t.toPopup = true;
        if (NodePtr page = webPopup_->page.lock())
            deliver(receiversAt(p, false, *webPopup_->overlay), ev, false);
        return;
    }
    {
        SceneChangeHold hold(scenes_);
        deliver(receiversAt(p, false), ev, false);
    }
}

void Engine::touchMoved(int touchId, Point p) {
    if (inputObserver_)
        inputObserver_->touchMoved(touchId, p);
    auto it = touches_.find(touchId);
    if (it == touches_.end())
        return;
    ActiveTouch& t = it->second;
    t.last = p;
    if (t.toAlert)
        return;
    TouchEvent ev{TouchPhase::Moved, touchId, p, t.start, nowMs()};
    if (t.toPopup) {
        if (webPopup_ && !webPopup_->page.expired()) {
            std::vector<NodePtr> receivers;
            if (NodePtr f = t.focus.lock())
                receivers.push_back(f);
            else
                receivers = receiversAt(p, false, *webPopup_->overlay);
            deliver(receivers, ev, false);
        }
        return;
    }
    std::vector<NodePtr> receivers;
    // A focus whose node has been destroyed no longer counts, and the touch falls back to its
    // followers and whatever lies under the finger.
    if (NodePtr f = t.focus.lock()) {
        receivers.push_back(f);
    } else {
        for (auto& fr : t.followers)
            if (NodePtr f2 = fr.lock())
                receivers.push_back(f2);
        // A follower that is also under the finger is already in the list and must not hear the
        // move twice.
        for (auto& n : receiversAt(p, false))
            if (std::find(receivers.begin(), receivers.end(), n) == receivers.end())
                receivers.push_back(n);
    }
    {
        SceneChangeHold hold(scenes_);
        deliver(receivers, ev, false);
    }
}

void Engine::touchEnded(int touchId, Point p) {
    if (inputObserver_)
        inputObserver_->touchEnded(touchId, p);
    auto it = touches_.find(touchId);
    if (it == touches_.end())
        return;
    // Copied and erased before any handler runs, so touchActive is already false for this id and a
    // setFocus from an end handler has no effect.
    ActiveTouch t = it->second;
    touches_.erase(it);
    if (t.toAlert) {
        alertTouchEnded(p);
        return;
    }
    if (t.toPopup) {
        if (webPopup_ && !webPopup_->page.expired()) {
            TouchEvent ev{TouchPhase::Ended, touchId, p, t.start, nowMs()};
            NodePtr overlay = webPopup_->overlay;
            // The page's own objects under the finger hear the end as well as the scrolling
            // view that holds the touch (a button acts on a touch that did not scroll).
            std::vector<NodePtr> receivers = receiversAt(p, false, *overlay);
            if (NodePtr f = t.focus.lock())
                if (std::find(receivers.begin(), receivers.end(), f) == receivers.end())
                    receivers.push_back(f);
            // Each axis is compared by itself: from (100, 100) to (110, 92) is a tap, to (111,
            // 100) is not.
            const bool isTap =
                std::abs(p.x - t.start.x) <= kTapSlop && std::abs(p.y - t.start.y) <= kTapSlop;
            // Gathered before the end is delivered, so a page that moves its objects on the end
            // does not change who gets the tap.
            auto taps = isTap ? receiversAt(p, true, *overlay) : std::vector<NodePtr>{};
            {
                SceneChangeHold hold(scenes_);
                deliver(receivers, ev, false);
                if (!taps.empty()) {
                    ev.tap = true;
                    deliver(taps, ev, true);
                }
            }
        } else if (webPopup_) {
            NodePtr link = webPopup_->link.lock();
            // Both ends of the touch must lie on the link, so sliding onto it or off it opens
            // nothing.
            if (link && link->hitTest(p) && link->hitTest(t.start))
                openBrowser(webPopup_->url);
        }
        return;
    }
    bool isTap = std::abs(p.x - t.start.x) <= kTapSlop && std::abs(p.y - t.start.y) <= kTapSlop;
    std::vector<NodePtr> endReceivers, tapReceivers;
    if (NodePtr f = t.focus.lock()) {
        // The object holding the focus hears the end even when the finger has left it, and it
        // alone can get the tap.
        endReceivers.push_back(f);
        if (isTap && f->hasTapHandlers())
            tapReceivers.push_back(f);
    } else {
        // Following is for moves alone: the end goes to what is under the finger.
        endReceivers = receiversAt(p, false);
        if (isTap)
            tapReceivers = receiversAt(p, true);
    }
    TouchEvent ev{TouchPhase::Ended, touchId, p, t.start, nowMs()};
    {
        SceneChangeHold hold(scenes_);
        deliver(endReceivers, ev, false);
        // An end handler that asked for a scene change cancels the tap that would follow.
        if (!scenes_.changePending() && !tapReceivers.empty()) {
            TouchEvent tap = ev;
            tap.tap = true;
            deliver(tapReceivers, tap, true);
        }
    }
}

// Ignored for a touch that is not active. The claim is weak: it lapses when the node is destroyed.
void Engine::setFocus(int touchId, Node* node) {
    auto it = touches_.find(touchId);
    if (it == touches_.end())
        return;
    it->second.focus = node ? node->weak_from_this() : NodeRef{};
}

Node* Engine::focusOf(int touchId) const {
    auto it = touches_.find(touchId);
    if (it == touches_.end())
        return nullptr;
    NodePtr f = it->second.focus.lock();
    return f.get();
}

// Followers add up until the touch ends, and are passed over while some object holds the focus.
void Engine::follow(int touchId, Node* node) {
    auto it = touches_.find(touchId);
    if (it == touches_.end() || !node)
        return;
    it->second.followers.push_back(node->weak_from_this());
}

// ---- keys ----

int Engine::addKeyListener(KeyHandler fn) {
    int id = nextKeyListener_++;
    keyListeners_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::removeKeyListener(int id) {
    std::erase_if(keyListeners_, [&](auto& l) { return l.first == id; });
}

static bool offerKey(std::vector<std::pair<int, KeyHandler>>& listeners, const KeyEvent& ev) {
    // Listeners may add or remove listeners while they run, so a copy is walked and each is
    // checked against the live list. The first to return true ends the offer.
    auto copy = listeners;
    for (auto& [id, fn] : copy) {
        const int listener = id; // clang 14 cannot capture a structured binding
        bool still = std::any_of(listeners.begin(), listeners.end(),
                                 [&](auto& l) { return l.first == listener; });
        if (still && fn(ev))
            return true;
    }
    return false;
}

void Engine::backDown() {
    if (inputObserver_)
        inputObserver_->backDown();
    if (!alerts_.empty())
        return; // the alert takes the key
    bool handled = false;
    {
        SceneChangeHold hold(scenes_);
        handled = offerKey(keyListeners_, {KeyPhase::Down, "back"});
    }
    // Only the press can lead to quitting; the answer of the listeners to the release is not used.
    if (!handled) {
        quitRequested_ = true;
        platform().requestQuit();
    }
}

void Engine::backUp() {
    if (inputObserver_)
        inputObserver_->backUp();
    if (!alerts_.empty()) {
        // The press was swallowed in backDown, and the release closes the alert with answer 0.
        dismissAlert();
        return;
    }
    {
        SceneChangeHold hold(scenes_);
        offerKey(keyListeners_, {KeyPhase::Up, "back"});
    }
}

// ---- alerts ----

int Engine::showAlert(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, std::function<void(int)> onAnswer) {
    Alert a;
    a.id = nextAlertId_++;
    a.title = title;
    a.message = message;
    a.buttons = buttons;
    a.onAnswer = std::move(onAnswer);
    // Has to come before the insert, as the alert has no overlay until it is laid out.
    layoutAlert(a);
    overlayLayer_->insert(a.overlay);
    alerts_.push_back(std::move(a));
    return alerts_.back().id;
}

void Engine::closeAlert(std::size_t index, int answer) {
    if (index >= alerts_.size())
        return;
    // Moved out and erased before the answer is called, so that callback finds alerts_ without
    // this alert and may open or close others.
    Alert a = std::move(alerts_[index]);
    alerts_.erase(alerts_.begin() + static_cast<std::ptrdiff_t>(index));
    if (a.overlay)
        a.overlay->removeSelf();
    if (a.onAnswer) {
        {
            SceneChangeHold hold(scenes_);
            a.onAnswer(answer);
        }
    }
}

bool Engine::answerAlert(const std::string& label) {
    if (alerts_.empty())
        return false;
    auto& b = alerts_.back().buttons;
    auto it = std::find(b.begin(), b.end(), label);
    if (it == b.end())
        return false;
    // Answers count from 1: with the buttons "No" and "Yes", the label "Yes" gives 2. Of equal
    // labels the first one wins.
    closeAlert(alerts_.size() - 1, static_cast<int>(it - b.begin()) + 1);
    return true;
}

bool Engine::answerAlertIndex(int index) {
    if (alerts_.empty() || index < 1 || index > static_cast<int>(alerts_.back().buttons.size()))
        return false;
    closeAlert(alerts_.size() - 1, index);
    return true;
}

bool Engine::dismissAlert() {
    if (alerts_.empty())
        return false;
    closeAlert(alerts_.size() - 1, 0);
    return true;
}

void Engine::alertTouchEnded(Point p) {
    if (alerts_.empty())
        return;
    Alert& a = alerts_.back();
    for (std::size_t i = 0; i < a.buttonNodes.size(); ++i) {
        NodePtr b = a.buttonNodes[i].lock();
        if (b && b->hitTest(p)) {
            // closeAlert erases the alert that `a` refers to, so the loop must not go on after it.
            closeAlert(alerts_.size() - 1, static_cast<int>(i) + 1);
            return;
        }
    }
}

// ---- web pop-up and opening things ----

void Engine::closeWebPopup() {
    // The stage holds the overlay too, so dropping the record alone would leave it drawn.
    if (webPopup_ && webPopup_->overlay)
        webPopup_->overlay->removeSelf();
    webPopup_.reset();
}

// The platform is asked even where it may fail; what it could not open, the player is
// offered to copy.
void Engine::openMail(const std::string& subject, const std::string& body) {
    // Recorded before the platform is asked, so opened() also lists what could not be opened.
    opened_.push_back({"mail", {{"subject", subject}, {"body", body}}, std::nullopt});
    if (!platform().openMail(subject, body))
        offerToCopy(LinkKind::Mail, body);
}

void Engine::openSms(const std::string& body) {
    opened_.push_back({"sms", {{"body", body}}, std::nullopt});
    if (!platform().openSms(body))
        offerToCopy(LinkKind::Sms, body);
}

void Engine::openRating(const std::string& iosAppId, const std::string& androidPackage) {
    opened_.push_back(
        {"rating", {{"iOSAppId", iosAppId}, {"androidPackage", androidPackage}}, std::nullopt});
    if (!platform().openRating(iosAppId, androidPackage))
        offerToCopy(LinkKind::Store, storeUrl(platformName(), iosAppId, androidPackage, true));
}

void Engine::openStorePage(const std::string& iosAppId, const std::string& androidPackage) {
    opened_.push_back(
        {"store", {{"iOSAppId", iosAppId}, {"androidPackage", androidPackage}}, std::nullopt});
    if (!platform().openStorePage(iosAppId, androidPackage))
        offerToCopy(LinkKind::Store, storeUrl(platformName(), iosAppId, androidPackage, false));
}

void Engine::openBrowser(const std::string& url) {
    if (!platform().openBrowser(url))
        offerToCopy(LinkKind::Web, url);
}

} // namespace eng
