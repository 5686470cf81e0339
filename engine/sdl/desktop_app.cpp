#include "engine/sdl/desktop_app.h"

#include "engine/display/scroll_view.h"
#include "engine/sdl/desktop_platform.h"
#include "engine/sdl/mixer_audio.h"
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
        std::fprintf(stderr, "fiftyrooms: no window can be opened: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        std::fprintf(stderr, "fiftyrooms: no sound: %s\n", SDL_GetError());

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
        std::fprintf(stderr, "fiftyrooms: no window can be opened: %s\n", SDL_GetError());
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_)
        sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) {
        std::fprintf(stderr, "fiftyrooms: no renderer for the window: %s\n", SDL_GetError());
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
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE)
            running_ = false;
        else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            updateViewport();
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
    if (!running_)
        return false;
    SDL_Event ev;
    while (running_ && SDL_PollEvent(&ev)) {
        handle(ev);
        if (platform_->quitRequested())
            running_ = false;
    }
    const double now = static_cast<double>(SDL_GetTicks64());
    int frames = 0;
    while (running_ && now >= nextFrameMs_ && frames < kMaxCatchUpFrames) {
        engine_->frame();
        nextFrameMs_ += kFrameMs;
        ++frames;
        if (platform_->quitRequested())
            running_ = false;
    }
    if (now >= nextFrameMs_) // far behind (a stall): start counting afresh
        nextFrameMs_ = now + kFrameMs;
    if (!running_)
        return false;
    if (frames > 0)
        draw();
    // The time left before the next frame makes the pictures not shown yet, so that the
    // touch that shows them has nothing to decode.
    const double due = nextFrameMs_;
    renderer_->prefetch(engine_->root(), viewport_,
                        [due] { return static_cast<double>(SDL_GetTicks64()) + 2 < due; });
    return true;
}

int DesktopApp::msUntilNextFrame() const {
    const double left = nextFrameMs_ - static_cast<double>(SDL_GetTicks64());
    return std::max(0, static_cast<int>(std::ceil(left)));
}

void DesktopApp::draw() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    renderer_->draw(engine_->root(), fittedViewport(pw, ph), engine_->backdrop(),
                    engine_->devOverlayLayer());
    SDL_RenderPresent(sdl_);
    ++presented_;
    if (options_.onPresented) {
        DesktopFrame f;
        f.frame = presented_;
        f.windowW = windowW_;
        f.windowH = windowH_;
        f.pixelW = pw;
        f.pixelH = ph;
        f.scale = fittedViewport(pw, ph).scale;
        f.renderer = rendererName_;
        SDL_GetWindowPosition(window_, &f.windowX, &f.windowY);
        f.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        options_.onPresented(f);
    }
}

} // namespace eng
