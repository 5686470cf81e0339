#pragma once
// The recording back end: no window and no sound device. It remembers what was loaded,
// played and opened so that scripts and tests can check it.

#include "engine/services/services.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

class HeadlessAudio : public AudioService {
  public:
    struct Play {
        int channel;
        std::string file;
        int loops;
    };
    int load(const std::string& assetPath) override;
    void reserveChannels(int count) override { reserved = count; }
    void setVolume(int channel, double volume) override { volumes[channel] = volume; }
    void play(int channel, int sound, int loops) override;
    void stop(int channel) override { looping.erase(channel); }
    bool isPlaying(int channel) const override { return looping.count(channel) > 0; }

    std::vector<std::string> files; // loaded, in order
    std::vector<Play> plays;        // every play, in order
    std::map<int, double> volumes;
    std::map<int, std::string> looping; // channels playing without end
    int reserved = 0;
};

// Opens everything unless told it cannot (canOpen false: a machine with no program for
// links); the clipboard is a string.
class HeadlessPlatform : public PlatformService {
  public:
    void hideStatusBar() override { statusBarHidden = true; }
    bool openMail(const std::string&, const std::string&) override { return canOpen; }
    bool openSms(const std::string&) override { return canOpen; }
    bool openRating(const std::string&, const std::string&) override { return canOpen; }
    bool openStorePage(const std::string&, const std::string&) override { return canOpen; }
    bool openBrowser(const std::string&) override { return canOpen; }
    bool copyToClipboard(const std::string& text) override {
        if (!canCopy)
            return false;
        clipboard = text;
        return true;
    }
    void requestQuit() override {}
    bool statusBarHidden = false;
    bool canOpen = true;
    bool canCopy = true;
    std::string clipboard;
};

} // namespace eng
