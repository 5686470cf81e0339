#pragma once
// The interfaces the game is written against, one per platform service. Each back end
// (headless, SDL) implements them. The table store is in json_store.h.

#include <functional>
#include <optional>
#include <string>

namespace eng {

// Sound: loading, channels numbered from 1, volume 0..1.
class AudioService {
  public:
    virtual ~AudioService() = default;
    // Returns a handle (> 0), or 0 when the file cannot be loaded.
    virtual int load(const std::string& assetPath) = 0;
    virtual void reserveChannels(int count) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // loops: 0 plays once, -1 loops without end.
    virtual void play(int channel, int sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
};

// What the phone gives besides drawing and sound. The open calls return false when the
// platform cannot open the thing asked for (no program takes the link); the engine then
// offers the player to copy it.
class PlatformService {
  public:
    virtual ~PlatformService() = default;
    virtual void hideStatusBar() {}
    virtual bool openMail(const std::string& subject, const std::string& body) = 0;
    virtual bool openSms(const std::string& body) = 0;
    // The store's rating pop-up for an app, by App Store id and Android package name.
    virtual bool openRating(const std::string& iosAppId, const std::string& androidPackage) = 0;
    // The store page pop-up of an app.
    virtual bool openStorePage(const std::string& iosAppId, const std::string& androidPackage) = 0;
    // Open a web address outside the game (the system browser).
    virtual bool openBrowser(const std::string& url) = 0;
    // Puts text on the system's clipboard; false when it could not.
    virtual bool copyToClipboard(const std::string& text) = 0;
    // The system's own back action: leave the app.
    virtual void requestQuit() = 0;
};

} // namespace eng
