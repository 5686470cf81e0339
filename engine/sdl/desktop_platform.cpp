/*
 * Turns requests for mail, SMS, store pages and web pages into one address each and passes it to a
 * single opener, given at construction or the system's by default. The default opener checks for a
 * handler of the scheme before it calls SDL, whose success tells too little. Clipboard writes go
 * straight to SDL, and failures met here are logged and returned as false.
 */
#include "engine/sdl/desktop_platform.h"

#include "engine/log.h"
#include "engine/sdl/link_handlers.h"
#include "engine/services/url.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

bool DesktopPlatform::openWithSystem(const std::string& url) {
    // An address with no valid scheme yields an empty string, which hasLinkHandler refuses.
    if (!hasLinkHandler(schemeOf(url))) {
        eng::logLine("no program here takes %s links", schemeOf(url).c_str());
        return false;
    }
    // SDL_OpenURL hands the address to the system's opener as one argument, without a shell.
    // Its success only means the opener was started.
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    eng::logLine("the system could not open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

DesktopPlatform::DesktopPlatform(std::string platformName, Opener opener)
    : platformName_(std::move(platformName)), opener_(std::move(opener)) {}

bool DesktopPlatform::open(const std::string& url) {
    // An empty opener would throw std::bad_function_call, so DesktopApp leaves the argument out
    // when openLink is not set.
    return opener_(url);
}

bool DesktopPlatform::openMail(const std::string& subject, const std::string& body) {
    return open(mailtoUrl(subject, body));
}

bool DesktopPlatform::openSms(const std::string& body) {
    return open(smsUrl(body));
}

bool DesktopPlatform::openRating(const std::string& iosAppId, const std::string& androidPackage) {
    return open(storeUrl(platformName_, iosAppId, androidPackage, true));
}

bool DesktopPlatform::openStorePage(const std::string& iosAppId,
                                    const std::string& androidPackage) {
    return open(storeUrl(platformName_, iosAppId, androidPackage, false));
}

bool DesktopPlatform::openBrowser(const std::string& url) {
    // What gets opened is the address webUrl returns, not the caller's text.
    if (auto safe = webUrl(url))
        return open(*safe);
    eng::logLine("not a web address, not opened: %s", url.c_str());
    return false;
}

bool DesktopPlatform::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0)
        return true;
    eng::logLine("the clipboard could not be written: %s", SDL_GetError());
    return false;
}

} // namespace eng
