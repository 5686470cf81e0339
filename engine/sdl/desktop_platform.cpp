#include "engine/sdl/desktop_platform.h"

#include "engine/services/url.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

bool DesktopPlatform::openWithSystem(const std::string& url) {
    // SDL_OpenURL hands the address to the system's opener as one argument, without a shell.
    // Its success only means the opener was started.
    return SDL_OpenURL(url.c_str()) == 0;
}

DesktopPlatform::DesktopPlatform(std::string platformName, Opener opener)
    : platformName_(std::move(platformName)), opener_(std::move(opener)) {}

void DesktopPlatform::open(const std::string& url) {
    if (!opener_(url))
        std::fprintf(stderr, "fiftyrooms: the system could not open %s: %s\n", url.c_str(),
                     SDL_GetError());
}

// Android phones go to Google Play; every other platform to the App Store (or to Google Play
// when no App Store id is known).
std::string DesktopPlatform::storeUrl(const std::string& iosAppId,
                                      const std::string& androidPackage, bool review) const {
    bool android = platformName_ == "Android" || iosAppId.empty();
    if (android && !androidPackage.empty())
        return playStoreUrl(androidPackage, review);
    return appStoreUrl(iosAppId, review);
}

void DesktopPlatform::openMail(const std::string& subject, const std::string& body) {
    open(mailtoUrl(subject, body));
}

void DesktopPlatform::openSms(const std::string& body) {
    open(smsUrl(body));
}

void DesktopPlatform::openRating(const std::string& iosAppId, const std::string& androidPackage) {
    open(storeUrl(iosAppId, androidPackage, true));
}

void DesktopPlatform::openStorePage(const std::string& iosAppId,
                                    const std::string& androidPackage) {
    open(storeUrl(iosAppId, androidPackage, false));
}

void DesktopPlatform::openBrowser(const std::string& url) {
    if (auto safe = webUrl(url))
        open(*safe);
    else
        std::fprintf(stderr, "fiftyrooms: not a web address, not opened: %s\n", url.c_str());
}

} // namespace eng
