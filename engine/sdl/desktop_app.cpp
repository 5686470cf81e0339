#include "engine/sdl/desktop_app.h"

#include "engine/display/scroll_view.h"
#include "engine/log.h"
#include "engine/sdl/desktop_platform.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/software_gl.h"
#include "engine/sdl/window_habits.h"
#include "engine/services/file_json_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr int kMaxCatchUpFrames = 4;
constexpr int kMouseTouch = 1;
constexpr double kWheelPoints = 40; // content points scrolled per wheel notch

bool isBackKey(SDL_Scancode s) {
    return s == SDL_SCANCODE_ESCAPE || s == SDL_SCANCODE_BACKSPACE || s == SDL_SCANCODE_AC_BACK;
}

} // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    if (engine_ && enginePtr() == engine_.get())
        setEngine(nullptr);
    if (window_ && gameStarted_)
        saveWindowGeometry(options_.dataDir, geometry_.current());
    engine_.reset(); // its audio closes the mixer
    renderer_.reset();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (sdlStarted_)
        SDL_Quit();
}

// The largest half-step scale at which the window fits the usable part of the screen.
double DesktopApp::defaultScale() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    const double fit = std::min(usable.w / kContentW, (usable.h - 48) / kContentH);
    return std::max(0.5, std::floor(fit * 2) / 2);
}

bool DesktopApp::start() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::logLine("no window can be opened: %s", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        eng::logLine("no sound: %s", SDL_GetError());

    // An asked-for scale wins; else the window comes back as it was left; else it opens
    // centred, as large as fits.
    const double scale = options_.windowScale.value_or(defaultScale());
    int w = static_cast<int>(std::lround(kContentW * scale));
    int h = static_cast<int>(std::lround(kContentH * scale));
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    const auto saved = options_.windowScale ? std::nullopt : loadWindowGeometry(options_.dataDir);
    if (saved) {
        x = saved->x;
        y = saved->y;
        w = saved->w;
        h = saved->h;
    }
    window_ = SDL_CreateWindow("Fifty Rooms", x, y, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        eng::logLine("no window can be opened: %s", SDL_GetError());
        return false;
    }
    // A renderer asked for by name (SDL_RENDER_DRIVER) is SDL's to pick.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && openGlWouldBeSoftware(window_)) {
        // Presenting straight to the window's surface, not through GL either.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_)
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_)
        sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) {
        eng::logLine("no renderer for the window: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0)
        rendererName_ = info.name;
    // On a HiDPI screen a window unit is several pixels: an explicit scale is in pixels.
    if (options_.windowScale) {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(sdl_, &pw, &ph);
        if (pw > w) {
            const double density = double(pw) / w;
            SDL_SetWindowSize(window_, static_cast<int>(std::lround(w / density)),
                              static_cast<int>(std::lround(h / density)));
        }
    }
    geometry_.start(window_);
    if (saved && saved->fullscreen)
        toggleFullscreen(window_);
    renderer_ = std::make_unique<Renderer>(sdl_);
    // A picture decoded ahead wakes the loop to upload it.
    renderer_->cache().setOnDecoded([] {
        SDL_Event ev{};
        ev.type = SDL_USEREVENT;
        SDL_PushEvent(&ev);
    });
    updateViewport();

    EngineServices services;
    services.audio = std::make_unique<MixerAudio>();
    auto platform = options_.openLink ? std::make_unique<DesktopPlatform>(options_.platformName,
                                                                          options_.openLink)
                                      : std::make_unique<DesktopPlatform>(options_.platformName);
    platform_ = platform.get();
    services.platform = std::move(platform);
    services.store = options_.makeStore ? options_.makeStore(options_.dataDir)
                                        : std::make_unique<FileJsonStore>(options_.dataDir);
    services.platformName = options_.platformName;
    engine_ = std::make_unique<Engine>(std::move(services));
    setEngine(engine_.get());
    engine_->devOverlay().setOn(options_.showZones);
    if (options_.startGame)
        options_.startGame();
    running_ = true;
    gameStarted_ = true;
    nextFrameMs_ = static_cast<double>(SDL_GetTicks64());
    return true;
}

void DesktopApp::updateViewport() {
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    viewport_ = fittedViewport(pw, ph);
}

// Window units to content points; nothing on the letterbox bars.
std::optional<Point> DesktopApp::contentPoint(double windowX, double windowY) const {
    Point p = windowToContent(viewport_, windowX, windowY, windowW_, windowH_);
    if (p.x < 0 || p.y < 0 || p.x >= kContentW || p.y >= kContentH)
        return std::nullopt;
    return p;
}

void DesktopApp::fingerDown(SDL_FingerID finger, double nx, double ny) {
    auto p = contentPoint(nx * windowW_, ny * windowH_);
    if (!p)
        return; // a touch that begins on a bar is not the game's
    const int id = nextTouchId_++;
    fingers_[finger] = id;
    engine_->touchBegan(id, *p);
}

void DesktopApp::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        geometry_.onWindowEvent(ev.window);
        windowEvent(ev.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
            break;
        if (auto p = contentPoint(ev.button.x, ev.button.y)) {
            mouseDown_ = true;
            engine_->touchBegan(kMouseTouch, *p);
        }
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
            break;
        // Moves and ends go on past the content's edge: no clamping, no dropping.
        engine_->touchMoved(
            kMouseTouch, windowToContent(viewport_, ev.motion.x, ev.motion.y, windowW_, windowH_));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_)
            break;
        mouseDown_ = false;
        engine_->touchEnded(
            kMouseTouch, windowToContent(viewport_, ev.button.x, ev.button.y, windowW_, windowH_));
        break;
    case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        double dy = ev.wheel.preciseY;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            dy = -dy;
        if (auto p = contentPoint(ev.wheel.mouseX, ev.wheel.mouseY)) {
            engine_->noteOtherInput("the mouse wheel scrolled");
            wheelScroll(*engine_, *p, -dy * kWheelPoints);
        }
        break;
    }
    case SDL_FINGERDOWN:
        if (ev.tfinger.touchId != SDL_MOUSE_TOUCHID)
            fingerDown(ev.tfinger.fingerId, ev.tfinger.x, ev.tfinger.y);
        break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID)
            break;
        auto it = fingers_.find(ev.tfinger.fingerId);
        if (it == fingers_.end())
            break;
        Point p = windowToContent(viewport_, ev.tfinger.x * windowW_, ev.tfinger.y * windowH_,
                                  windowW_, windowH_);
        const int id = it->second;
        if (ev.type == SDL_FINGERUP) {
            fingers_.erase(it);
            engine_->touchEnded(id, p);
        } else {
            engine_->touchMoved(id, p);
        }
        break;
    }
    case SDL_KEYDOWN:
        // F2: the developer overlay on or off; the next frame drawn shows the change.
        if (ev.key.keysym.scancode == SDL_SCANCODE_F2 && !ev.key.repeat)
            engine_->devOverlay().toggle();
        if (isFullscreenToggle(ev.key)) {
            toggleFullscreen(window_);
            break;
        }
        if (isBackKey(ev.key.keysym.scancode) && !ev.key.repeat &&
            !backKeysDown_[ev.key.keysym.scancode]) {
            backKeysDown_[ev.key.keysym.scancode] = true;
            engine_->backDown();
        }
        break;
    case SDL_KEYUP:
        if (isBackKey(ev.key.keysym.scancode) && backKeysDown_[ev.key.keysym.scancode]) {
            backKeysDown_[ev.key.keysym.scancode] = false;
            engine_->backUp();
        }
        break;
    default:
        break;
    }
}

bool DesktopApp::iterate() {
    if (!running_) {
        guarded([&] { engine_->runAfterFrame(); });
        return false;
    }
    catchUpWhileIdle();
    SDL_Event ev;
    while (running_ && SDL_PollEvent(&ev))
        handleEvent(ev);
    runDueFrames();
    if (running_ && (shown_ || redraw_.everyFrame()) && (framesSinceLook_ > 0 || drawAtOnce_))
        drawIfChanged();
    drawAtOnce_ = false;
    // What waited for the frame runs now, drawn or not, so that it never outlives the pass;
    // what it changes (an alert that the save failed) is drawn at the next frame.
    if (engine_->workAfterFrame()) {
        guarded([&] { engine_->runAfterFrame(); });
        somethingHappened();
    }
    if (!running_)
        return false;
    // The time left before the next frame makes the pictures not shown yet, then those of
    // the scene expected next, so that the touch that shows them has nothing to decode.
    if (shown_ && prefetchLeft_) {
        const double due = nextFrameMs_;
        TextureCache& cache = renderer_->cache();
        const auto made = cache.stats().texturesMade;
        bool outOfTime = false;
        const bool left = renderer_->prefetch(
            engine_->root(), viewport_,
            [due, &outOfTime] {
                const bool more = static_cast<double>(SDL_GetTicks64()) + 2 < due;
                outOfTime = outOfTime || !more;
                return more;
            },
            engine_->expectedScenePreview());
        // Left over for want of room (or of a file still on its way) rather than of time:
        // nothing more until a change. A pass that found no time made nothing, and goes on
        // at the next.
        prefetchLeft_ = left && (outOfTime || cache.stats().texturesMade != made || cache.making());
    }
    return true;
}

void DesktopApp::waitForWork() {
    if (!running_)
        return;
    // Drawing every frame is the loop as it was: it never sleeps, shown or not.
    const bool untilEvent =
        engine_->idle() && !redraw_.everyFrame() && (!shown_ || (!lookAgain_ && !prefetchLeft_));
    // A picture made ahead goes up a slice a pass: the next one straight away.
    const int timeout = shown_ && renderer_->cache().uploading() ? 0 : msUntilNextFrame();
    SDL_Event ev;
    // Resting, the wait still ends once in a while: SDL turns SIGTERM and Ctrl+C into a quit
    // event only when it next looks at its events, so a signal that came just before the wait
    // began would otherwise leave the game asleep and the signal unheard.
    constexpr int kLongestRestMs = 500;
    const int got = SDL_WaitEventTimeout(&ev, untilEvent ? kLongestRestMs : timeout);
    if (got) {
        catchUpWhileIdle();
        handleEvent(ev);
    }
}

// A fault in the game's code while it handles an input or runs a frame is told on standard
// error; the game goes on (its progress is saved at every change, so nothing is lost).
template <class Step> void DesktopApp::guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        logLine("a fault in the game, which goes on: %s", e.what());
    }
}

void DesktopApp::handleEvent(const SDL_Event& ev) {
    guarded([&] { handle(ev); });
    somethingHappened();
    if (platform_->quitRequested())
        running_ = false;
}

void DesktopApp::somethingHappened() {
    lookAgain_ = true;
    prefetchLeft_ = true;
}

// The frames that are due, a few at most after a stall.
void DesktopApp::runDueFrames() {
    const double now = static_cast<double>(SDL_GetTicks64());
    int frames = 0;
    while (running_ && now >= nextFrameMs_ && frames < kMaxCatchUpFrames) {
        if (!engine_->idle())
            somethingHappened();
        guarded([&] { engine_->frame(); });
        nextFrameMs_ += kFrameMs;
        ++frames;
        if (platform_->quitRequested())
            running_ = false;
    }
    if (now >= nextFrameMs_) // far behind (a stall): start counting afresh
        nextFrameMs_ = now + kFrameMs;
    framesSinceLook_ += frames;
}

// While nothing is scheduled the loop may have slept through many frames: they changed
// nothing but the clock, which is moved on to now at once, so that an input arriving after
// the sleep carries the time it would have carried had every frame run.
void DesktopApp::catchUpWhileIdle() {
    const double now = static_cast<double>(SDL_GetTicks64());
    if (now < nextFrameMs_ || !engine_->idle())
        return;
    const long passed = static_cast<long>(std::floor((now - nextFrameMs_) / kFrameMs)) + 1;
    engine_->catchUpFrames(passed);
    nextFrameMs_ += passed * kFrameMs;
    framesSinceLook_ += passed;
}

void DesktopApp::windowEvent(const SDL_WindowEvent& ev) {
    switch (ev.event) {
    case SDL_WINDOWEVENT_CLOSE:
        running_ = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateViewport();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        shown_ = false; // nothing is drawn until it is back
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        shown_ = true;
        redraw_.invalidate(); // what the window showed may be gone
        drawAtOnce_ = true;
        break;
    default:
        break;
    }
}

int DesktopApp::msUntilNextFrame() const {
    const double left = nextFrameMs_ - static_cast<double>(SDL_GetTicks64());
    return std::max(0, static_cast<int>(std::ceil(left)));
}

// Draws and presents the frame when it differs from the one the window shows.
void DesktopApp::drawIfChanged() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    const Viewport v = fittedViewport(pw, ph);
    lookAgain_ = false;
    // One look stands for every frame since the last one, drawn or not, the same in both modes.
    renderer_->skipFrames(framesSinceLook_ - 1);
    framesSinceLook_ = 0;
    Node* over = engine_->devOverlayLayer();
    if (!redraw_.needed(engine_->root(), v, engine_->backdrop(), over)) {
        renderer_->skipFrames(1);
        return;
    }
    const bool settled = renderer_->draw(engine_->root(), v, engine_->backdrop(), over);
    redraw_.drawn(settled);
    if (!settled)
        lookAgain_ = true;
    SDL_RenderPresent(sdl_);
    ++presented_;
    if (options_.onPresented) {
        DesktopFrame f;
        f.frame = presented_;
        f.windowW = windowW_;
        f.windowH = windowH_;
        f.pixelW = pw;
        f.pixelH = ph;
        f.scale = v.scale;
        f.renderer = rendererName_;
        SDL_GetWindowPosition(window_, &f.windowX, &f.windowY);
        f.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        f.complete = settled;
        options_.onPresented(f);
    }
}

} // namespace eng
