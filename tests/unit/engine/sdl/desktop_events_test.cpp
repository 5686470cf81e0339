// The desktop's input, fed as SDL events to a window on SDL's dummy video driver (no display
// needed): mouse and touch screen as the finger without doubles, letterbox bars, the wheel,
// the back keys, and leaving.

#include "engine/display/scroll_view.h"
#include "engine/sdl/desktop_app.h"
#include "tests/unit/engine/engine_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

struct Seen {
    std::string what;
    double x, y;
};

class ProbeScene : public eng::Scene {
  public:
    ProbeScene(std::vector<Seen>* seen, eng::NodePtr* scroll) : seen_(seen), scroll_(scroll) {}
    void willShow() override {
        auto catcher = eng::newRect(160, 240, 320, 480);
        auto* seen = seen_;
        catcher->addTouchHandler([seen](eng::TouchEvent& ev) {
            const char* what = ev.phase == eng::TouchPhase::Began   ? "began"
                               : ev.phase == eng::TouchPhase::Moved ? "moved"
                                                                    : "ended";
            seen->push_back({what, ev.pos.x, ev.pos.y});
        });
        view().insert(catcher);
        *scroll_ = eng::newScrollView(200, 300, 100, 100, 100, 400);
        view().insert(*scroll_);
    }

  private:
    std::vector<Seen>* seen_;
    eng::NodePtr* scroll_;
};

class DesktopEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir = testing_support::tempDir(); // its own: parallel test processes each remove theirs
        eng::DesktopOptions o;
        o.dataDir = dataDir.string();
        o.platformName = "Desktop";
        o.windowScale = 1.5; // a 480 x 720 window
        o.startGame = [this] {
            eng::engine().scenes().registerScene(
                "probe", [this] { return std::make_unique<ProbeScene>(&seen, &scroll); });
            eng::engine().scenes().gotoScene("probe");
        };
        app = std::make_unique<eng::DesktopApp>(o);
        ASSERT_TRUE(app->start());
        keys = app->engine().addKeyListener([this](const eng::KeyEvent& k) {
            seen.push_back({k.phase == eng::KeyPhase::Down ? "back-down" : "back-up", 0, 0});
            return consumeBack;
        });
    }
    void TearDown() override {
        app.reset();
        unsetenv("SDL_VIDEODRIVER");
        std::filesystem::remove_all(dataDir);
    }

    bool push(SDL_Event ev) {
        SDL_PushEvent(&ev);
        return app->iterate();
    }
    bool mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.which = which;
            ev.motion.x = x;
            ev.motion.y = y;
            ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.which = which;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = x;
            ev.button.y = y;
        }
        return push(ev);
    }
    bool finger(Uint32 type, float nx, float ny, SDL_TouchID device = 7, SDL_FingerID id = 3) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = device;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = nx;
        ev.tfinger.y = ny;
        return push(ev);
    }
    bool key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.scancode = code;
        ev.key.repeat = repeat;
        return push(ev);
    }
    std::string seenText() const {
        std::string s;
        char buf[80];
        for (const Seen& e : seen) {
            if (e.what.rfind("back", 0) == 0)
                std::snprintf(buf, sizeof buf, "%s;", e.what.c_str());
            else
                std::snprintf(buf, sizeof buf, "%s %g,%g;", e.what.c_str(), e.x, e.y);
            s += buf;
        }
        return s;
    }

    // Runs the loop over `frames` frame times, as the desktop runs it.
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            SDL_Delay(34);
            app->iterate();
        }
    }
    bool windowEvent(SDL_WindowEventID what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        ev.window.windowID = SDL_GetWindowID(app->window());
        return push(ev);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<eng::DesktopApp> app;
    std::vector<Seen> seen;
    eng::NodePtr scroll;
    int keys = 0;
    bool consumeBack = true;
};

} // namespace

TEST_F(DesktopEvents, MouseIsTheFingerAndSyntheticMouseEventsAreDropped) {
    mouse(SDL_MOUSEBUTTONDOWN, 240, 360);
    mouse(SDL_MOUSEMOTION, 243, 366);
    mouse(SDL_MOUSEBUTTONUP, 243, 366);
    // What SDL makes up from a touch screen's touch: not a second finger.
    mouse(SDL_MOUSEBUTTONDOWN, 30, 30, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, 30, 30, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(seenText(), "began 160,240;moved 162,244;ended 162,244;");
}

TEST_F(DesktopEvents, TouchScreenIsTheFingerAndSyntheticTouchesAreDropped) {
    finger(SDL_FINGERDOWN, 0.5f, 0.25f);
    finger(SDL_FINGERMOTION, 0.75f, 0.25f);
    finger(SDL_FINGERUP, 0.75f, 0.5f);
    // What SDL makes up from the mouse on touch platforms.
    finger(SDL_FINGERDOWN, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(seenText(), "began 160,120;moved 240,120;ended 240,240;");
}

TEST_F(DesktopEvents, TouchesOnTheBarsAreNotTheGames) {
    SDL_SetWindowSize(app->window(), 600, 720); // bars of 60 left and right
    app->iterate();
    mouse(SDL_MOUSEBUTTONDOWN, 30, 100); // on the left bar
    mouse(SDL_MOUSEBUTTONUP, 90, 100);
    finger(SDL_FINGERDOWN, 0.95f, 0.5f); // on the right bar
    finger(SDL_FINGERUP, 0.5f, 0.5f);
    EXPECT_EQ(seenText(), "");
    // One that begins inside ends past the edge, unclamped: not on the catcher's edge.
    mouse(SDL_MOUSEBUTTONDOWN, 60, 0);
    mouse(SDL_MOUSEBUTTONUP, 30, 0);
    EXPECT_EQ(seenText(), "began 0,0;");
    EXPECT_FALSE(app->engine().touchActive(1));
}

TEST_F(DesktopEvents, WheelScrollsTheViewUnderThePointer) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.y = -1;
    ev.wheel.preciseY = -1;
    ev.wheel.mouseX = 375; // content (250, 350): inside the scrolling view
    ev.wheel.mouseY = 525;
    push(ev);
    EXPECT_DOUBLE_EQ(scroll->scrollY, 40);
    ev.wheel.mouseX = 30; // outside it
    push(ev);
    EXPECT_DOUBLE_EQ(scroll->scrollY, 40);
}

TEST_F(DesktopEvents, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Scancode k : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK}) {
        EXPECT_TRUE(key(SDL_KEYDOWN, k));
        EXPECT_TRUE(key(SDL_KEYDOWN, k, true)); // auto-repeat is not another press
        EXPECT_TRUE(key(SDL_KEYUP, k));
    }
    key(SDL_KEYDOWN, SDL_SCANCODE_A);
    EXPECT_EQ(seenText(), "back-down;back-up;back-down;back-up;back-down;back-up;");
}

TEST_F(DesktopEvents, AnUnconsumedBackPressLeavesTheGame) {
    consumeBack = false;
    EXPECT_FALSE(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(app->iterate());
}

TEST_F(DesktopEvents, ClosingTheWindowLeavesTheGame) {
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    EXPECT_FALSE(push(ev));
}

TEST_F(DesktopEvents, DrawsOnlyOnChangeNothingWhileMinimisedAndAtOnceWhenRestored) {
    runFrames(2);
    const long first = app->presentedFrames();
    ASSERT_GE(first, 1);
    runFrames(5); // nothing changes: nothing is drawn
    EXPECT_EQ(app->presentedFrames(), first);
    scroll->scrollY = 10;
    runFrames(2);
    EXPECT_EQ(app->presentedFrames(), first + 1);

    for (SDL_WindowEventID away : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        const long before = app->presentedFrames();
        windowEvent(away);
        // Something moves while the window is away: its time runs, nothing is drawn.
        const double x = scroll->x;
        app->engine().animator().to(scroll, &eng::Node::x, x + 40, 150);
        runFrames(8);
        EXPECT_DOUBLE_EQ(scroll->x, x + 40);
        EXPECT_EQ(app->presentedFrames(), before) << "drawn while away";
        // Back: drawn in the same pass of the loop, without waiting for a change or a frame.
        windowEvent(away == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED
                                                      : SDL_WINDOWEVENT_SHOWN);
        EXPECT_EQ(app->presentedFrames(), before + 1) << "not drawn at once when back";
        runFrames(3);
        EXPECT_EQ(app->presentedFrames(), before + 1);
    }
}

TEST_F(DesktopEvents, WorkForAfterTheFrameRunsOnceItIsPresentedAndBeforeTheGameLeaves) {
    runFrames(2);
    const long before = app->presentedFrames();
    long presentedWhenRun = -1;
    app->engine().afterFrame([&] { presentedWhenRun = app->presentedFrames(); });
    scroll->scrollY = 10; // a change for the next frame to show
    runFrames(1);
    EXPECT_EQ(presentedWhenRun, before + 1);

    bool ran = false;
    app->engine().afterFrame([&] { ran = true; });
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    EXPECT_FALSE(push(ev));
    EXPECT_TRUE(ran) << "left undone as the game left";
}

TEST_F(DesktopEvents, AnIdleLoopSleepsUntilTheNextEvent) {
    runFrames(2);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(app->engine().idle());
    const double clock = app->engine().nowMs();
    std::thread later([] {
        SDL_Delay(300);
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&ev);
    });
    app->waitForWork(); // returns with the key, not at the next frame
    later.join();
    EXPECT_EQ(seenText(), "back-down;");
    // The key carries the time it would have carried had every frame run meanwhile.
    EXPECT_GE(app->engine().nowMs() - clock, 300 - 1000.0 / 30);
}

// SDL makes SIGTERM and Ctrl+C a quit event only when it next looks at its events: one that
// comes as the loop goes to rest must not wait for the next input. The rest ends within half
// a second, and draws nothing when it does.
TEST_F(DesktopEvents, ARestingLoopLooksAtItsEventsEveryHalfSecond) {
    runFrames(2);
    ASSERT_TRUE(app->engine().idle());
    const long frames = app->presentedFrames();
    std::thread watchdog([] {
        SDL_Delay(3000); // a loop that never looks again is woken here
        SDL_Event ev{};
        ev.type = SDL_USEREVENT;
        SDL_PushEvent(&ev);
    });
    const auto start = std::chrono::steady_clock::now();
    app->waitForWork();
    const auto rested = std::chrono::steady_clock::now() - start;
    EXPECT_LT(rested, std::chrono::milliseconds(1500));
    EXPECT_TRUE(app->iterate());
    EXPECT_EQ(app->presentedFrames(), frames);
    watchdog.join();
}
