// The desktop window under a private X server (Xvfb): what the window shows, taken from
// outside with ImageMagick's `import`, matches the headless screenshot of the same stage;
// clicks made with xdotool reach the game at the right content points, at several scales and
// with letterbox bars on either side; the back key with nothing to consume it closes the
// window. Skipped, saying so, where Xvfb, xdotool or import are missing.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/render/screenshot.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/desktop_app.h"
#include "engine/services/file_json_store.h"
#include "game/globals.h"
#include "runner/script_recorder.h"
#include "shell/startup.h"
#include "tests/unit/engine/render_fixture.h"
#include "tests/unit/engine/sdl/xvfb_server.h"
#include "tests/unit/shell/menu_links.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Pixels whose largest channel difference is above kPixelTolerance count as differing; at
// most kDifferingShare of them may differ. The window is drawn by the same renderer as the
// screenshot, so with SDL's software driver they are expected to be identical; a GPU driver
// may round blending and scaling a little differently.
constexpr int kPixelTolerance = 8;
constexpr double kDifferingShare = 0.005;

using testing_support::onPath;

std::pair<int, std::string> run(const std::vector<std::string>& argv, const std::string& display) {
    return testing_support::runOnDisplay(argv, display);
}

// The probe scene: the drawing fixture over a black catcher that reports every touch.
class ProbeScene : public eng::Scene {
  public:
    explicit ProbeScene(int fd) : fd_(fd) {}
    void willShow() override {
        auto catcher = eng::newRect(160, 240, 320, 480);
        catcher->fill = {0, 0, 0};
        int fd = fd_;
        catcher->addTouchHandler([fd](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Moved)
                return;
            dprintf(fd, "%s %.4f %.4f\n", ev.phase == eng::TouchPhase::Began ? "began" : "ended",
                    ev.pos.x, ev.pos.y);
        });
        view().insert(catcher);
        testing_support::buildFixtureScene(view());
    }

  private:
    int fd_;
};

// A developer overlay for the probe: a block and a word over the stage, drawn only while it
// is on.
void paintProbeOverlay(eng::Node& layer, eng::Scene*) {
    auto block = eng::newRect(100, 100, 80, 80);
    block->fill = {1, 0, 1};
    layer.insert(block);
    auto word = eng::newText("zones", 160, 200, 20);
    word->fill = {1, 1, 0};
    layer.insert(word);
}

struct Frame {
    long n = 0;
    int winW = 0, winH = 0, pixW = 0, pixH = 0;
    double scale = 0;
    std::string renderer;
    int x = 0, y = 0;
    int fullscreen = 0;
};

// One game window in a child process, reporting frames and touches through a pipe.
class GameWindow {
  public:
    GameWindow(const std::string& display, std::optional<double> scale, const char* driver,
               const std::string& dataDir)
        : display_(display) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int fd = fds[1];
            setenv("DISPLAY", display.c_str(), 1);
            // CI runs these once more with a sound driver that cannot open.
            const char* audio = std::getenv("FR_TEST_AUDIODRIVER");
            setenv("SDL_AUDIODRIVER", audio ? audio : "dummy", 1);
            if (driver)
                setenv("SDL_RENDER_DRIVER", driver, 1);
            else
                unsetenv("SDL_RENDER_DRIVER");
            eng::DesktopOptions o;
            o.dataDir = dataDir;
            o.platformName = "Desktop";
            o.windowScale = scale;
            o.startGame = [fd] {
                eng::engine().devOverlay().setPainter(paintProbeOverlay);
                eng::engine().scenes().registerScene(
                    "probe", [fd] { return std::make_unique<ProbeScene>(fd); });
                eng::engine().scenes().gotoScene("probe");
            };
            o.onPresented = [fd](const eng::DesktopFrame& f) {
                dprintf(fd, "frame %ld %d %d %d %d %.6f %s %d %d %d\n", f.frame, f.windowW,
                        f.windowH, f.pixelW, f.pixelH, f.scale, f.renderer.c_str(), f.windowX,
                        f.windowY, f.fullscreen ? 1 : 0);
            };
            _exit(eng::runDesktop(o));
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~GameWindow() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0)
            close(fd_);
    }

    // The next line from the game, or nothing within `ms`: a guard against a hang, long enough
    // for a loaded machine.
    std::optional<std::string> line(int ms = 30000) {
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, ms) <= 0)
                return std::nullopt;
            char buf[1024];
            ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0)
                return std::nullopt;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }
    // Waits for a presented frame (of the given window size, when asked) after `after`.
    std::optional<Frame> frame(long after = 0, int winW = 0, int winH = 0) {
        while (auto l = line()) {
            Frame f;
            char name[64] = "";
            if (std::sscanf(l->c_str(), "frame %ld %d %d %d %d %lf %63s %d %d %d", &f.n, &f.winW,
                            &f.winH, &f.pixW, &f.pixH, &f.scale, name, &f.x, &f.y,
                            &f.fullscreen) == 10) {
                f.renderer = name;
                last_ = f;
                if (f.n > after && (!winW || (f.winW == winW && f.winH == winH)))
                    return f;
            }
        }
        return std::nullopt;
    }
    // The next touch line ("began X Y" / "ended X Y"), skipping frames.
    std::optional<std::string> touch(int ms = 30000) {
        while (auto l = line(ms))
            if (l->rfind("frame", 0) != 0)
                return l;
        return std::nullopt;
    }
    std::string windowId() {
        for (int tries = 0; tries < 300; ++tries) {
            auto [rc, out] = run({"xdotool", "search", "--name", "^Fifty Rooms$"}, display_);
            if (rc == 0 && !out.empty())
                return out.substr(0, out.find('\n'));
            usleep(100000);
        }
        return "";
    }
    // Exit status once the child has ended within `ms`, else nothing.
    std::optional<int> waitExit(int ms) {
        for (int waited = 0; waited < ms; waited += 20) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(20000);
        }
        return std::nullopt;
    }
    const Frame& last() const { return last_; }

  private:
    std::string display_;
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    bool exited_ = false;
    Frame last_;
};

SDL_Surface* loadArgb(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw)
        return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

struct Difference {
    int maxChannel = 0;
    long differing = 0;
    long pixels = 0;
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            Uint32 pb = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            int worst = 0;
            for (int shift : {0, 8, 16})
                worst = std::max(worst,
                                 std::abs(int((pa >> shift) & 0xff) - int((pb >> shift) & 0xff)));
            d.maxChannel = std::max(d.maxChannel, worst);
            d.differing += worst > kPixelTolerance;
            ++d.pixels;
        }
    return d;
}

class DesktopTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            if (!onPath(tool)) {
                skipReason() = std::string(tool) + " is not installed";
                return;
            }
        server() = std::make_unique<testing_support::XvfbServer>();
        if (server()->display().empty())
            skipReason() = server()->why();
        else
            display() = server()->display();
    }
    static void TearDownTestSuite() { server().reset(); }
    static std::unique_ptr<testing_support::XvfbServer>& server() {
        static std::unique_ptr<testing_support::XvfbServer> s;
        return s;
    }
    static std::string& display() {
        static std::string d;
        return d;
    }
    static std::string& skipReason() {
        static std::string r;
        return r;
    }

    void SetUp() override {
        if (display().empty())
            GTEST_SKIP() << "desktop tests skipped: "
                         << (skipReason().empty() ? "no X server" : skipReason());
        root = testing_support::tempAssetRoot();
        testing_support::writeFixturePictures(root);
        oldRoot = eng::assetRoot();
        eng::setAssetRoot(root);
    }
    void TearDown() override {
        if (root.empty())
            return;
        eng::setAssetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }

    // The headless screenshot of the probe stage in a frame of w x h pixels, with or without
    // the developer overlay.
    std::string headlessShot(double scale, int w, int h, bool overlay = false) {
        eng::EngineServices s;
        s.audio = std::make_unique<eng::HeadlessAudio>();
        s.platform = std::make_unique<eng::HeadlessPlatform>();
        s.store = std::make_unique<eng::FileJsonStore>(root);
        eng::Engine e(std::move(s));
        auto previous = eng::enginePtr();
        e.scenes().registerScene("probe", [] { return std::make_unique<ProbeScene>(-1); });
        eng::setEngine(&e);
        e.scenes().gotoScene("probe");
        e.devOverlay().setPainter(paintProbeOverlay);
        e.devOverlay().setOn(overlay);
        std::string path = root + "/headless.png";
        eng::writeScreenshot(e, path, scale, w, h);
        eng::setEngine(previous);
        return path;
    }

    // Compares the window, grabbed from outside, with the headless frame of its size.
    void expectWindowMatchesHeadless(std::optional<double> scale, const char* driver) {
        GameWindow w(display(), scale, driver, root);
        auto f = w.frame(); // the stage drawn and shown: nothing in it moves, so it stays
        ASSERT_TRUE(f) << "no frame from the window";
        std::string id = w.windowId();
        ASSERT_FALSE(id.empty());
        expectShows(id, *f, false);
    }

    // The window grabbed now matches the headless frame of its size, with or without the
    // developer overlay.
    void expectShows(const std::string& id, const Frame& f, bool overlay) {
        usleep(150000);
        const std::string grabbed = root + "/window.png";
        ASSERT_EQ(run({"import", "-window", id, grabbed}, display()).first, 0);
        SDL_Surface* win = loadArgb(grabbed);
        ASSERT_NE(win, nullptr);
        SDL_Surface* ref = loadArgb(headlessShot(f.scale, f.pixW, f.pixH, overlay));
        ASSERT_NE(ref, nullptr);
        ASSERT_EQ(win->w, ref->w);
        ASSERT_EQ(win->h, ref->h);
        Difference d = compare(win, ref);
        std::printf("window %dx%d at scale %.2f (%s)%s: %ld of %ld pixels differ by more than "
                    "%d, largest channel difference %d\n",
                    win->w, win->h, f.scale, f.renderer.c_str(), overlay ? " with the overlay" : "",
                    d.differing, d.pixels, kPixelTolerance, d.maxChannel);
        EXPECT_LE(d.differing, static_cast<long>(d.pixels * kDifferingShare));
        SDL_FreeSurface(win);
        SDL_FreeSurface(ref);
    }

    std::string root, oldRoot;
};

// A click at a window pixel and the content point it lands on, worked out by hand: the content
// is scaled by the largest factor that fits and centred, bars taking the rest.
struct Click {
    int px, py;
    double x, y;
};

void click(const std::string& display, const std::string& id, int px, int py) {
    run({"xdotool", "mousemove", "--window", id, std::to_string(px), std::to_string(py), "click",
         "1"},
        display);
}

// Clicks at window pixels and checks the content points the game received.
void expectClicksMapped(GameWindow& w, const std::string& display, const std::string& id,
                        const std::vector<Click>& clicks) {
    for (const Click& c : clicks) {
        click(display, id, c.px, c.py);
        for (const char* phase : {"began", "ended"}) {
            auto l = w.touch();
            ASSERT_TRUE(l) << "no touch for a click at " << c.px << "," << c.py;
            char got[16];
            double x = 0, y = 0;
            ASSERT_EQ(std::sscanf(l->c_str(), "%15s %lf %lf", got, &x, &y), 3) << *l;
            EXPECT_STREQ(got, phase);
            EXPECT_NEAR(x, c.x, 1e-3) << "click at " << c.px << "," << c.py;
            EXPECT_NEAR(y, c.y, 1e-3) << "click at " << c.px << "," << c.py;
        }
    }
}

// A click on a bar is not a touch: the next touch seen is that of the click inside after it.
void expectBarIgnored(GameWindow& w, const std::string& display, const std::string& id, int barX,
                      int barY, const Click& inside) {
    click(display, id, barX, barY);
    click(display, id, inside.px, inside.py);
    auto l = w.touch();
    ASSERT_TRUE(l);
    char expected[64];
    std::snprintf(expected, sizeof expected, "began %.4f %.4f", inside.x, inside.y);
    EXPECT_EQ(*l, expected) << "a click on the bar at " << barX << "," << barY
                            << " reached the game";
    w.touch();
}

} // namespace

TEST_F(DesktopTest, WindowShowsWhatTheHeadlessScreenshotShows) {
    expectWindowMatchesHeadless(1.5, "software");
    expectWindowMatchesHeadless(2, "software");
    // Whatever driver SDL picks by itself on this display.
    expectWindowMatchesHeadless(std::nullopt, nullptr);
}

// The tests' X server offers no direct rendering, so OpenGL there would be done on the CPU:
// the window is drawn by SDL's own renderer instead, unless a renderer is asked for by name.
TEST_F(DesktopTest, OpenGlDoneInSoftwareGivesWayToSdlsOwnRenderer) {
    struct Case {
        const char* asked; // SDL_RENDER_DRIVER, null for none
        const char* drawnBy;
    };
    for (const Case& c : {Case{nullptr, "software"}, Case{"opengl", "opengl"}}) {
        GameWindow w(display(), 1.0, c.asked, root);
        auto f = w.frame();
        ASSERT_TRUE(f) << (c.asked ? c.asked : "no renderer asked for");
        EXPECT_EQ(f->renderer, c.drawnBy) << (c.asked ? c.asked : "no renderer asked for");
    }
}

TEST_F(DesktopTest, ClicksReachTheirContentPointsAtEveryScaleAndWithBars) {
    struct Window {
        double scale;
        int w, h;
        std::vector<Click> clicks; // the corners, near the top edge, near the left edge
    };
    const Window windows[] = {
        {1, 320, 480, {{0, 0, 0, 0}, {319, 479, 319, 479}, {159, 7, 159, 7}, {3, 239, 3, 239}}},
        {1.5,
         480,
         720,
         {{0, 0, 0, 0},
          {479, 719, 319.3333, 479.3333},
          {239, 7, 159.3333, 4.6667},
          {3, 359, 2, 239.3333}}},
        {2,
         640,
         960,
         {{0, 0, 0, 0}, {639, 959, 319.5, 479.5}, {319, 7, 159.5, 3.5}, {3, 479, 1.5, 239.5}}},
    };
    for (const Window& win : windows) {
        GameWindow w(display(), win.scale, "software", root);
        auto f = w.frame();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->winW, win.w);
        EXPECT_EQ(f->winH, win.h);
        std::string id = w.windowId();
        ASSERT_FALSE(id.empty());
        expectClicksMapped(w, display(), id, win.clicks);
        if (win.scale != 1.5)
            continue;
        // Resized at scale 1.5: bars left and right (content from x 60), then above and below
        // (content from y 90).
        struct Barred {
            int w, h;
            std::vector<Click> clicks;
            int barX, barY;
            Click inside;
        };
        const Barred barred[] = {
            {600,
             720,
             {{60, 0, 0, 0},
              {539, 719, 319.3333, 479.3333},
              {299, 7, 159.3333, 4.6667},
              {63, 359, 2, 239.3333}},
             30,
             360,
             {70, 10, 6.6667, 6.6667}},
            {480,
             900,
             {{0, 90, 0, 0},
              {479, 809, 319.3333, 479.3333},
              {239, 97, 159.3333, 4.6667},
              {3, 449, 2, 239.3333}},
             240,
             45,
             {10, 100, 6.6667, 6.6667}},
        };
        for (const Barred& b : barred) {
            run({"xdotool", "windowsize", id, std::to_string(b.w), std::to_string(b.h)}, display());
            auto g = w.frame(w.last().n, b.w, b.h);
            ASSERT_TRUE(g) << "the window did not take the size " << b.w << "x" << b.h;
            expectClicksMapped(w, display(), id, b.clicks);
            expectBarIgnored(w, display(), id, b.barX, b.barY, b.inside);
        }
    }
}

// F2 turns the developer overlay on and off in the window: each time, the window shows what
// the headless screenshot shows with the overlay on or off.
TEST_F(DesktopTest, F2TogglesTheDeveloperOverlay) {
    GameWindow w(display(), 2.0, "software", root);
    auto f = w.frame(); // the stage, which stays as it is until something changes
    ASSERT_TRUE(f);
    std::string id = w.windowId();
    ASSERT_FALSE(id.empty());
    expectShows(id, *f, false);
    run({"xdotool", "mousemove", "--window", id, "100", "100"}, display()); // focus follows
    for (bool on : {true, false}) {
        run({"xdotool", "key", "F2"}, display());
        auto g = w.frame(w.last().n); // the frame the key changed
        ASSERT_TRUE(g);
        expectShows(id, *g, on);
    }
}

TEST_F(DesktopTest, BackKeyThatNothingConsumesClosesTheWindow) {
    GameWindow w(display(), std::nullopt, "software", root);
    auto f = w.frame();
    ASSERT_TRUE(f);
    // The default scale is the largest half step that fits the 1280x1024 screen.
    EXPECT_EQ(f->winW, 640);
    EXPECT_EQ(f->winH, 960);
    std::string id = w.windowId();
    run({"xdotool", "mousemove", "--window", id, "100", "100"}, display()); // focus follows
    run({"xdotool", "key", "Escape"}, display());
    auto rc = w.waitExit(30000);
    ASSERT_TRUE(rc) << "the window stayed open";
    EXPECT_EQ(*rc, 0);
}

TEST_F(DesktopTest, F11AndAltEnterSwitchFullScreen) {
    // Every frame is presented, so that a key that switches nothing is seen to do so.
    setenv("FIFTYROOMS_DRAW_EVERY_FRAME", "1", 1);
    GameWindow w(display(), 1, "software", root);
    unsetenv("FIFTYROOMS_DRAW_EVERY_FRAME");
    ASSERT_TRUE(w.frame());
    std::string id = w.windowId();
    ASSERT_FALSE(id.empty());
    run({"xdotool", "mousemove", "--window", id, "100", "100"}, display()); // focus follows
    auto fullscreenBecomes = [&](int want) {
        for (long after = w.last().n;;) {
            auto f = w.frame(after);
            if (!f)
                return false;
            if (f->fullscreen == want)
                return true;
            after = f->n;
        }
    };
    for (const char* key : {"F11", "F11", "alt+Return", "alt+KP_Enter"}) {
        const int want = w.last().fullscreen ? 0 : 1;
        run({"xdotool", "key", key}, display());
        EXPECT_TRUE(fullscreenBecomes(want)) << key << " did not switch to " << want;
    }
    // Enter alone is no switch.
    run({"xdotool", "key", "Return"}, display());
    auto f = w.frame(w.last().n + 3);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fullscreen, 0);
}

TEST_F(DesktopTest, OpensCentredAndComesBackWhereItWasLeft) {
    {
        GameWindow first(display(), std::nullopt, "software", root);
        auto f = first.frame();
        ASSERT_TRUE(f);
        // Centred on the 1280x1024 screen, at a size that fits it.
        EXPECT_EQ(f->x, (1280 - f->winW) / 2);
        EXPECT_EQ(f->y, (1024 - f->winH) / 2);
        EXPECT_LE(f->winH, 1024);
        std::string id = first.windowId();
        run({"xdotool", "windowmove", id, "100", "50"}, display());
        run({"xdotool", "windowsize", id, "400", "600"}, display());
        auto moved = first.frame(f->n, 400, 600);
        ASSERT_TRUE(moved);
        usleep(200000);
    } // closed: the window's place is saved
    ASSERT_TRUE(std::filesystem::exists(root + "/window.json"));
    EXPECT_FALSE(std::filesystem::exists(root + "/settings.json"))
        << "the window's place is no game setting";
    GameWindow again(display(), std::nullopt, "software", root);
    auto f = again.frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->winW, 400);
    EXPECT_EQ(f->winH, 600);
    EXPECT_EQ(f->x, 100);
    EXPECT_EQ(f->y, 50);
}

namespace {

// The game itself in a window on the X server, on a desktop with no program for any link:
// each link's alert copies its text to the X clipboard, read back through SDL.
void copyEachMenuLink(const std::string& display, const std::string& dataDir) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    eng::setAssetRoot(FR_BINARY_DIR);
    std::vector<std::string> asked;
    eng::DesktopOptions o;
    o.dataDir = dataDir;
    o.platformName = "Desktop";
    o.windowScale = 1;
    o.openLink = [&asked](const std::string& url) {
        asked.push_back(url);
        return false;
    };
    o.startGame = [] {
        game::registerScenes(eng::engine().scenes());
        game::startUp();
    };
    eng::DesktopApp app(o);
    ASSERT_TRUE(app.start());
    app.iterate();
    for (const auto& link : testing_support::menuLinks()) {
        SCOPED_TRACE(link.name);
        SDL_SetClipboardText("");
        app.engine().closeWebPopup();
        const auto askedBefore = asked.size();
        link.follow();
        app.iterate();
        EXPECT_EQ(asked.size(), askedBefore + 1) << "the system was not asked";
        ASSERT_FALSE(app.engine().alerts().empty());
        EXPECT_EQ(app.engine().alerts().back().title, link.title);
        ASSERT_TRUE(app.engine().answerAlert(link.copyButton));
        app.iterate();
        char* text = SDL_GetClipboardText();
        EXPECT_EQ(std::string(text ? text : ""), link.copied());
        SDL_free(text);
        ASSERT_FALSE(app.engine().alerts().empty());
        EXPECT_EQ(app.engine().alerts().back().title, "Copied");
        app.engine().answerAlert("OK");
    }
}

} // namespace

// In a child process of its own, which leaves without the leak check: the X and D-Bus
// libraries that SDL loads and unloads at run time keep allocations no one can free.
TEST_F(DesktopTest, LinksNoProgramTakesPutTheirTextOnTheClipboard) {
    EXPECT_EXIT(
        {
            copyEachMenuLink(display(), root);
            std::fflush(nullptr);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A game in the window, played with the mouse and the keyboard through the X server, records
// what the player did; the recording replayed headless reaches the same state.
TEST_F(DesktopTest, ARecordedWindowGameReplaysHeadlessToTheSameState) {
    const std::string program = std::string(FR_BINARY_DIR) + "/fiftyrooms";
    const std::string windowData = root + "/window-data", replayData = root + "/replay-data";
    const std::string recording = root + "/recorded.play";
    std::filesystem::create_directories(windowData);
    std::filesystem::create_directories(replayData);
    std::fflush(nullptr);
    pid_t game = fork();
    if (game == 0) {
        setenv("DISPLAY", display().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // The window's X and D-Bus libraries keep allocations at exit (see above); the
        // replay below runs with the leak check.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        execl(program.c_str(), program.c_str(), "--data-dir", windowData.c_str(), "--window-scale",
              "1", "--record", recording.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string id;
    for (int tries = 0; tries < 50 && id.empty(); ++tries) {
        auto [rc, out] = run({"xdotool", "search", "--name", "^Fifty Rooms$"}, display());
        if (rc == 0 && !out.empty())
            id = out.substr(0, out.find('\n'));
        else
            usleep(100000);
    }
    ASSERT_FALSE(id.empty()) << "no game window";
    usleep(500000);
    // Each input is waited for in the recording (written as it comes), so that none is lost
    // to a window that is not ready yet.
    auto inputsRecorded = [&] {
        std::ifstream in(recording);
        int n = 0;
        for (std::string l; std::getline(in, l);)
            n += l.rfind("touch ", 0) == 0 || l.rfind("release ", 0) == 0 || l == "back-up";
        return n;
    };
    auto send = [&](const std::vector<std::string>& xdotool) {
        const int before = inputsRecorded();
        for (int tries = 0; tries < 10 && inputsRecorded() == before; ++tries) {
            run(xdotool, display());
            for (int waited = 0; waited < 1000 && inputsRecorded() == before; waited += 20)
                usleep(20000);
        }
        ASSERT_GT(inputsRecorded(), before) << "the game did not see " << xdotool[1];
        usleep(200000);
    };
    auto click = [&](int x, int y) {
        send({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click",
              "1"});
    };
    click(160, 340); // Share, then the alert's "Later"
    click(160, 331);
    click(28, 392);  // sound off
    click(160, 260); // the level select
    // A fling up the grid: the scrolling view's momentum runs on the game's clock.
    send({"xdotool",   "mousemove", "--window",  id,         "160", "420",     "mousedown", "1",
          "sleep",     "0.05",      "mousemove", "--window", id,    "160",     "400",       "sleep",
          "0.05",      "mousemove", "--window",  id,         "160", "370",     "sleep",     "0.05",
          "mousemove", "--window",  id,          "160",      "330", "mouseup", "1"});
    usleep(1500000);
    send({"xdotool", "key", "Escape"}); // the back key: to the menu
    click(160, 260);
    click(35, 115); // room 51
    for (auto [x, y] : {std::pair{50, 290}, {30, 390}, {150, 40}, {150, 40}, {80, 390}})
        click(x, y);
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream in(recording);
    std::string script, line, endState;
    while (std::getline(in, line)) {
        if (line.rfind(runner::kEndStatePrefix, 0) == 0)
            endState = line.substr(std::string(runner::kEndStatePrefix).size());
        script += line + "\n";
    }
    ASSERT_FALSE(endState.empty()) << "the recording has no end state:\n" << script;
    std::printf("%s", script.substr(0, script.find(runner::kEndStatePrefix)).c_str());
    EXPECT_NE(script.find("\nmove "), std::string::npos) << "the drags were not recorded";
    EXPECT_NE(script.find("\nback-up"), std::string::npos);
    const std::string replay = root + "/replay.play";
    std::ofstream(replay) << script << "dump\n";
    auto [rc, out] = run({program, "--script", replay, "--data-dir", replayData}, display());
    ASSERT_EQ(rc, 0) << out;
    const auto dumped = nlohmann::json::parse(out.substr(out.rfind('{', out.rfind("\"alerts\""))));
    const auto seen = nlohmann::json::parse(endState);
    EXPECT_EQ(seen["scene"], "level51");
    for (const char* field : {"scene", "time_ms", "settings", "globals", "alerts", "objects",
                              "webPopup", "opened", "music", "quit"})
        EXPECT_EQ(dumped[field], seen[field]) << field;
    auto saved = [](const std::string& dir) {
        return nlohmann::json::parse(std::ifstream(dir + "/settings.json"));
    };
    EXPECT_EQ(saved(replayData), saved(windowData));
}
