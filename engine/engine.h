#pragma once
// The engine: the stage (scenes, then the overlays above them), touch and key delivery, the
// clock, alerts, the web pop-up and the platform services. One engine is current at a time;
// game code reaches it through eng::engine().

#include "engine/anim/animator.h"
#include "engine/display/dev_overlay.h"
#include "engine/input/input_observer.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/services.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace eng {

class JsonStore; // engine/services/json_store.h

constexpr double kContentW = 320;
constexpr double kContentH = 480;

struct Alert {
    int id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
    // Called with the button's number (from 1), or 0 when closed without choosing one.
    std::function<void(int)> onAnswer;
    NodePtr overlay;                  // its drawing, in the overlay layer
    std::vector<NodeRef> buttonNodes; // hit areas of the buttons, in order
};

struct WebPopup {
    std::string url;
    Rect rect; // content points
    NodePtr overlay;
    NodeRef link;
    NodeRef page; // the page the game gave it, if any: it takes the touches inside the rect
};

// Something the platform was asked to open, as recorded for dumps.
struct OpenRecord {
    std::string kind; // rating, store, mail, sms, web, browser
    std::map<std::string, std::string> args;
    std::optional<Rect> rect; // web: the pop-up's rectangle
    // The argument of that name, or "" when there is none.
    std::string arg(const std::string& key) const {
        auto it = args.find(key);
        return it == args.end() ? "" : it->second;
    }
};

// What a link leads to, for the alert shown when the platform cannot open it.
enum class LinkKind { Mail, Sms, Store, Web };

using KeyHandler = std::function<bool(const KeyEvent&)>; // true: handled (consumed)

struct EngineServices {
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<PlatformService> platform;
    std::unique_ptr<JsonStore> store;
    std::string platformName = "Desktop"; // "Android", "iPhone OS", "Desktop"
};

// What a game keeps for one engine (its tables, settings, stashes, sounds). The engine owns it
// and drops it after its scenes, so each engine runs a game of its own.
struct GameState {
    virtual ~GameState() = default;
};

class Engine {
  public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    AudioService& audio() { return *services_.audio; }
    PlatformService& platform() { return *services_.platform; }
    JsonStore& store() { return *services_.store; }
    const std::string& platformName() const { return services_.platformName; }

    // The game's state for this engine (null until the game sets it).
    GameState* gameState() { return gameState_.get(); }
    void setGameState(std::unique_ptr<GameState> state) { gameState_ = std::move(state); }

    // Stage.
    Node& root() { return *root_; }
    Node& sceneLayer() { return *sceneLayer_; }
    Node& overlayLayer() { return *overlayLayer_; }
    SceneManager& scenes() { return scenes_; }
    // Drawn over the stage, outside it (--show-zones, F2, `show-zones on`).
    DevOverlay& devOverlay() { return devOverlay_; }
    // What of the developer overlay to draw over the stage now (null: nothing).
    Node* devOverlayLayer() { return devOverlay_.layerFor(scenes_.current()); }
    Animator& animator() { return animator_; }
    double nowMs() const { return animator_.nowMs(); }
    // A picture behind the whole stage (under the content and on the letterbox bars), drawn
    // at kBackdropW x kBackdropH points centred on the content; it takes no touches and is
    // not an object of the stage. "" for none (black).
    static constexpr double kBackdropW = 480, kBackdropH = 720;
    void setBackdrop(std::string file) { backdrop_ = std::move(file); }
    const std::string& backdrop() const { return backdrop_; }

    // Frames.
    void frame();
    void runFrames(long n);
    // Nothing is scheduled (no transition, timer or scene change): until the next input, a
    // frame changes nothing but the clock, and a back end may sleep.
    bool idle() const { return animator_.idle() && !scenes_.changePending(); }
    // Runs `n` frames; while idle by moving the clock alone, which is the same and costs
    // nothing (a back end that slept catches the clock up).
    void catchUpFrames(long n);
    // Work that need not hold up the frame that shows a change (the door's save of progress):
    // the back end runs it at the end of the pass of its loop that made the change, after the
    // frame drawn in that pass if any; the script runner before its next command; both before
    // they end.
    void afterFrame(std::function<void()> work) { afterFrame_.push_back(std::move(work)); }
    bool workAfterFrame() const { return !afterFrame_.empty(); }
    // Runs it in order (and whatever it asks for in turn); a fault leaves the rest for later.
    void runAfterFrame();

    // Watches every input and frame from now on (null: none); not owned.
    void setInputObserver(InputObserver* observer) { inputObserver_ = observer; }
    // Tells the observer of input the back end handled itself (the mouse wheel).
    void noteOtherInput(const char* what) {
        if (inputObserver_)
            inputObserver_->otherInput(what);
    }

    // Touch input, from the back end (content points).
    void touchBegan(int touchId, Point p);
    void touchMoved(int touchId, Point p);
    void touchEnded(int touchId, Point p);
    bool touchActive(int touchId) const { return touches_.count(touchId) > 0; }
    // Back key.
    void backDown();
    void backUp();

    // Claiming and following, from handlers.
    void setFocus(int touchId, Node* node); // null: release the focus
    Node* focusOf(int touchId) const;
    void follow(int touchId, Node* node);

    // Key listeners (scenes attach them while shown).
    int addKeyListener(KeyHandler fn);
    void removeKeyListener(int id);
    std::size_t keyListenerCount() const { return keyListeners_.size(); }

    // Alerts, drawn above every scene, newest on top.
    int showAlert(const std::string& title, const std::string& message,
                  const std::vector<std::string>& buttons, std::function<void(int)> onAnswer);
    const std::vector<Alert>& alerts() const { return alerts_; }
    // Answer the topmost alert with the button labelled so; false when there is none.
    bool answerAlert(const std::string& label);
    bool answerAlertIndex(int index);
    bool dismissAlert();

    // Web pop-up.
    // A pop-up that shows a page the game draws itself (below its address bar, scrolling,
    // clipped to the rect); the page's objects get the touches inside the rect.
    void showWebPopup(const std::string& url, Rect rect, NodePtr page);
    // Replaces the page, keeping the scroll position.
    void setWebPopupPage(NodePtr page);
    void closeWebPopup();
    const std::optional<WebPopup>& webPopup() const { return webPopup_; }

    // Opening things through the platform; recorded for dumps.
    void openMail(const std::string& subject, const std::string& body);
    void openSms(const std::string& body);
    void openRating(const std::string& iosAppId, const std::string& androidPackage);
    void openStorePage(const std::string& iosAppId, const std::string& androidPackage);
    void openBrowser(const std::string& url);
    const std::vector<OpenRecord>& opened() const { return opened_; }
    bool quitRequested() const { return quitRequested_; }

    // The scene likely to be shown next (the room behind the door), so that idle time can make
    // the pictures of its first frame before it is asked for. The maker builds a scene's
    // objects as they stand when it is first shown, without showing it (null: it cannot).
    using ScenePreviewMaker = std::function<NodePtr(const std::string& scene)>;
    void setScenePreviewMaker(ScenePreviewMaker maker) { previewMaker_ = std::move(maker); }
    void expectScene(const std::string& scene);
    const std::string& expectedScene() const { return expected_; }
    // The objects of the expected scene's first frame, built on first asking; null when none
    // is expected, it cannot be built, or it is the scene shown already.
    Node* expectedScenePreview();

    // Live counts, for leak checks.
    std::size_t liveNodes() const { return Node::liveNodes(); }
    std::size_t liveHandlers() const { return Node::liveHandlers(); }

    // Objects under a point that can receive a touch, topmost first (scene layer only).
    std::vector<NodePtr> receiversAt(Point p, bool taps) const;
    // The same below another root (the web pop-up's page).
    std::vector<NodePtr> receiversAt(Point p, bool taps, Node& root) const;

  private:
    std::unique_ptr<GameState> gameState_; // first: it outlives everything that refers to it
    std::string backdrop_;
    struct ActiveTouch {
        Point start;
        Point last;
        NodeRef focus;
        std::vector<NodeRef> followers;
        bool toAlert = false;
        bool toPopup = false;
    };

    void deliver(std::vector<NodePtr> receivers, TouchEvent ev, bool taps);
    bool runHandlers(Node& n, TouchEvent& ev, bool taps);
    void layoutAlert(Alert& a);
    // Closes any pop-up, records the opening and draws the frame of a new one.
    WebPopup newWebPopup(const std::string& url, Rect rect);
    void alertTouchEnded(Point p);
    void closeAlert(std::size_t index, int answer);
    // What the platform could not open: an alert that says so and offers to put `text` (the
    // message or the link) on the clipboard, then confirms.
    void offerToCopy(LinkKind kind, const std::string& text);

    EngineServices services_;
    NodePtr root_;
    NodePtr sceneLayer_;
    NodePtr overlayLayer_;
    SceneManager scenes_;
    DevOverlay devOverlay_;
    Animator animator_;
    std::map<int, ActiveTouch> touches_;
    std::vector<std::pair<int, KeyHandler>> keyListeners_;
    int nextKeyListener_ = 1;
    std::vector<Alert> alerts_;
    int nextAlertId_ = 1;
    std::optional<WebPopup> webPopup_;
    std::vector<OpenRecord> opened_;
    bool quitRequested_ = false;
    InputObserver* inputObserver_ = nullptr;
    ScenePreviewMaker previewMaker_;
    std::string expected_;
    NodePtr preview_;
    bool previewTried_ = false;
    std::deque<std::function<void()>> afterFrame_;
};

// The current engine.
Engine& engine();
Engine* enginePtr(); // null when there is none
void setEngine(Engine* e);

} // namespace eng
