#pragma once
// A private X server (Xvfb) for the tests that open real windows, and a way to run the X
// tools against it.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// True when `tool` is an executable on PATH.
bool onPath(const std::string& tool);

// Runs a command (argv, no shell) with DISPLAY set; its standard output and exit status.
std::pair<int, std::string> runOnDisplay(const std::vector<std::string>& argv,
                                         const std::string& display);

class XvfbServer {
  public:
    // Starts Xvfb on a free display; display() stays empty (and why() says why) on failure.
    explicit XvfbServer(const std::string& screen = "1280x1024x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

  private:
    pid_t pid_ = -1;
    std::string display_, why_;
};

} // namespace testing_support
