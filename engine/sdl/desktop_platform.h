#pragma once
// The desktop's platform services: mail, SMS, the stores and web pages are opened by the
// system (SDL_OpenURL, which starts no shell) on percent-encoded addresses, once the desktop
// says a program takes that kind of link; the clipboard is SDL's; the system's back action
// closes the window.

#include "engine/services/services.h"

#include <functional>
#include <string>

namespace eng {

class DesktopPlatform : public PlatformService {
  public:
    // Opens an address; true when a program took it. Replaceable for tests.
    using Opener = std::function<bool(const std::string& url)>;
    static bool openWithSystem(const std::string& url);

    explicit DesktopPlatform(std::string platformName, Opener opener = openWithSystem);

    bool openMail(const std::string& subject, const std::string& body) override;
    bool openSms(const std::string& body) override;
    bool openRating(const std::string& iosAppId, const std::string& androidPackage) override;
    bool openStorePage(const std::string& iosAppId, const std::string& androidPackage) override;
    bool openBrowser(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    void requestQuit() override { quit_ = true; }

    bool quitRequested() const { return quit_; }

  private:
    bool open(const std::string& url);

    std::string platformName_;
    Opener opener_;
    bool quit_ = false;
};

} // namespace eng
