// The desktop program under a private X server with a sound device that cannot be had: no
// audio driver at all, or one whose device fails to open. Every way out (the back key on the
// menu, after a visit to the level select, the window's close button as a window manager sends
// it, SIGTERM, SIGINT) ends the program cleanly with exit 0, and standard error says once that
// there is no sound. Skipped, saying so, where Xvfb or xdotool are missing.

#include "tests/unit/engine/sdl/xvfb_server.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::runOnDisplay;

enum class Way { BackKey, BackKeyAfterPlay, CloseButton, Terminate, Interrupt };

struct SoundDevice {
    const char* name;
    std::vector<std::pair<std::string, std::string>> env;
};

const SoundDevice kNoDriver{"no_audio_driver", {{"SDL_AUDIODRIVER", "no-such-driver"}}};
const SoundDevice kDeviceFailsToOpen{"device_fails_to_open",
                                     {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99,0"}}};

void PrintTo(const SoundDevice& d, std::ostream* os) {
    *os << d.name;
}

// What a window manager does when the close button is pressed: WM_DELETE_WINDOW.
bool sendCloseRequest(const std::string& display, unsigned long window) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(d, window, False, NoEventMask, &ev) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}

class DesktopExitTest : public ::testing::TestWithParam<std::tuple<SoundDevice, Way>> {
  protected:
    static void SetUpTestSuite() {
        if (!testing_support::onPath("xdotool"))
            skipReason() = "xdotool is not installed";
        else
            server() = std::make_unique<testing_support::XvfbServer>();
    }
    static void TearDownTestSuite() { server().reset(); }
    static std::unique_ptr<testing_support::XvfbServer>& server() {
        static std::unique_ptr<testing_support::XvfbServer> s;
        return s;
    }
    static std::string& skipReason() {
        static std::string r;
        return r;
    }

    void SetUp() override {
        if (!server() || server()->display().empty())
            GTEST_SKIP() << "desktop exit tests skipped: "
                         << (server() ? server()->why() : skipReason());
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = (std::filesystem::temp_directory_path() /
               ("fr-exit-" + std::to_string(getpid()) + "-" + name))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/data");
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }

    void startGame(const SoundDevice& device) {
        const std::string program = std::string(FR_BINARY_DIR) + "/fiftyrooms";
        const std::string data = dir + "/data", err = dir + "/stderr";
        std::fflush(nullptr);
        pid = fork();
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(e, 2);
            setenv("DISPLAY", server()->display().c_str(), 1);
            setenv("SDL_RENDER_DRIVER", "software", 1);
            for (auto& [k, v] : device.env)
                setenv(k.c_str(), v.c_str(), 1);
            // In the sanitizer build: the system's X, D-Bus and sound libraries keep memory
            // to the end, which is not the game's leak (the headless tests check the game's).
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--window-scale",
                  "1", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    // The game's window, once it is up (a sanitizer build on a loaded machine can take tens of
    // seconds); "" when the game ended first or a minute went by.
    std::string windowId() {
        for (int tries = 0; tries < 600; ++tries) {
            auto [rc, out] =
                runOnDisplay({"xdotool", "search", "--name", "^Fifty Rooms$"}, server()->display());
            if (rc == 0 && !out.empty())
                return out.substr(0, out.find('\n'));
            siginfo_t info{};
            if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                return ""; // ended without a window (left for waitExit to collect)
            usleep(100000);
        }
        return "";
    }
    void xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        runOnDisplay(args, server()->display());
    }
    // The exit status once the program has ended (within a generous bound, so that a hang
    // is a failure rather than a stuck test), or nothing.
    std::optional<int> waitExit() {
        for (int waited = 0; waited < 20000; waited += 20) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                if (WIFSIGNALED(status))
                    return 128 + WTERMSIG(status);
                return WEXITSTATUS(status);
            }
            usleep(20000);
        }
        return std::nullopt;
    }
    std::string errors() {
        std::ifstream in(dir + "/stderr");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string dir;
    pid_t pid = -1;
};

TEST_P(DesktopExitTest, EveryWayOutExitsCleanlyWithoutSound) {
    auto [device, way] = GetParam();
    startGame(device);
    const std::string id = windowId();
    ASSERT_FALSE(id.empty()) << "no window appeared; stderr:\n" << errors();
    usleep(300000); // the menu up and its music asked for
    switch (way) {
    case Way::BackKey:
        xdotool({"mousemove", "--window", id, "100", "100"}); // focus follows the pointer
        xdotool({"key", "Escape"});
        break;
    case Way::BackKeyAfterPlay:
        // Play (its touch sound), into the level select; back to the menu; back again leaves.
        xdotool({"mousemove", "--window", id, "160", "260", "click", "1"});
        usleep(300000);
        xdotool({"key", "Escape"});
        usleep(300000);
        xdotool({"key", "Escape"});
        break;
    case Way::CloseButton:
        ASSERT_TRUE(sendCloseRequest(server()->display(), std::stoul(id)));
        break;
    case Way::Terminate:
        kill(pid, SIGTERM);
        break;
    case Way::Interrupt:
        kill(pid, SIGINT);
        break;
    }
    auto rc = waitExit();
    ASSERT_TRUE(rc) << "the program did not end; stderr:\n" << errors();
    const std::string err = errors();
    EXPECT_EQ(*rc, 0) << "stderr:\n" << err;
    EXPECT_EQ(err.find("terminate called"), std::string::npos) << err;
    std::size_t said = 0;
    for (std::size_t p = err.find("no sound"); p != std::string::npos;
         p = err.find("no sound", p + 1))
        ++said;
    EXPECT_EQ(said, 1u) << "the missing sound is to be told once; stderr:\n" << err;
}

std::string wayName(Way w) {
    switch (w) {
    case Way::BackKey:
        return "back_key";
    case Way::BackKeyAfterPlay:
        return "back_key_after_play";
    case Way::CloseButton:
        return "close_button";
    case Way::Terminate:
        return "sigterm";
    case Way::Interrupt:
        return "sigint";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(NoWorkingSoundDevice, DesktopExitTest,
                         ::testing::Combine(::testing::Values(kNoDriver, kDeviceFailsToOpen),
                                            ::testing::Values(Way::BackKey, Way::BackKeyAfterPlay,
                                                              Way::CloseButton, Way::Terminate,
                                                              Way::Interrupt)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    wayName(std::get<1>(info.param));
                         });

} // namespace
