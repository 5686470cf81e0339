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
#include "engine/services/file_json_store.h"
#include "tests/unit/render_fixture.h"
#include "tests/unit/xvfb_server.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

struct Frame {
    long n = 0;
    int winW = 0, winH = 0, pixW = 0, pixH = 0;
    double scale = 0;
    std::string renderer;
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
                eng::engine().scenes().registerScene(
                    "probe", [fd] { return std::make_unique<ProbeScene>(fd); });
                eng::engine().scenes().gotoScene("probe");
            };
            o.onPresented = [fd](const eng::DesktopFrame& f) {
                dprintf(fd, "frame %ld %d %d %d %d %.6f %s\n", f.frame, f.windowW, f.windowH,
                        f.pixelW, f.pixelH, f.scale, f.renderer.c_str());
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
            if (std::sscanf(l->c_str(), "frame %ld %d %d %d %d %lf %63s", &f.n, &f.winW, &f.winH,
                            &f.pixW, &f.pixH, &f.scale, name) == 7) {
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

    // The headless screenshot of the probe stage in a frame of w x h pixels.
    std::string headlessShot(double scale, int w, int h) {
        eng::EngineServices s;
        s.audio = std::make_unique<eng::HeadlessAudio>();
        s.platform = std::make_unique<eng::HeadlessPlatform>();
        s.store = std::make_unique<eng::FileJsonStore>(root);
        eng::Engine e(std::move(s));
        auto previous = eng::enginePtr();
        e.scenes().registerScene("probe", [] { return std::make_unique<ProbeScene>(-1); });
        eng::setEngine(&e);
        e.scenes().gotoScene("probe");
        std::string path = root + "/headless.png";
        eng::writeScreenshot(e, path, scale, w, h);
        eng::setEngine(previous);
        return path;
    }

    // Compares the window, grabbed from outside, with the headless frame of its size.
    void expectWindowMatchesHeadless(std::optional<double> scale, const char* driver) {
        GameWindow w(display(), scale, driver, root);
        auto f = w.frame(2); // a few frames in: the stage is drawn and shown
        ASSERT_TRUE(f) << "no frame from the window";
        std::string id = w.windowId();
        ASSERT_FALSE(id.empty());
        usleep(150000);
        const std::string grabbed = root + "/window.png";
        ASSERT_EQ(run({"import", "-window", id, grabbed}, display()).first, 0);
        SDL_Surface* win = loadArgb(grabbed);
        ASSERT_NE(win, nullptr);
        SDL_Surface* ref = loadArgb(headlessShot(f->scale, f->pixW, f->pixH));
        ASSERT_NE(ref, nullptr);
        ASSERT_EQ(win->w, ref->w);
        ASSERT_EQ(win->h, ref->h);
        Difference d = compare(win, ref);
        std::printf("window %dx%d at scale %.2f (%s): %ld of %ld pixels differ by more than %d, "
                    "largest channel difference %d\n",
                    win->w, win->h, f->scale, f->renderer.c_str(), d.differing, d.pixels,
                    kPixelTolerance, d.maxChannel);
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
