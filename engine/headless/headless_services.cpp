#include "engine/headless/headless_services.h"

namespace eng {

int HeadlessAudio::load(const std::string& assetPath) {
    files.push_back(assetPath);
    return static_cast<int>(files.size());
}

void HeadlessAudio::play(int channel, int sound, int loops) {
    if (sound < 1 || sound > static_cast<int>(files.size()))
        return;
    const std::string& file = files[sound - 1];
    plays.push_back({channel, file, loops});
    if (loops < 0)
        looping[channel] = file;
    else
        looping.erase(channel); // playing on a busy channel cuts what was there
}

} // namespace eng
