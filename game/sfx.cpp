#include "game/sfx.h"

#include "engine/engine.h"
#include "game/gamesettings.h"

namespace game::sfx {

namespace {
struct Loaded {
    eng::Engine* engine = nullptr;
    int music = 0;
    int touch = 0;
};
Loaded loaded;

bool android() {
    return eng::engine().platformName() == "Android";
}

// The sounds are loaded once, when the service is first used.
void ensureLoaded() {
    if (loaded.engine == &eng::engine())
        return;
    loaded.engine = &eng::engine();
    loaded.music = eng::engine().audio().load(musicFile());
    loaded.touch = eng::engine().audio().load(touchFile());
}
} // namespace

std::string musicFile() {
    return android() ? "assets/audio/music.ogg" : "assets/audio/music.aac";
}
std::string touchFile() {
    return android() ? "assets/audio/touch.ogg" : "assets/audio/touch.aac";
}

void reset() {
    loaded = {};
}

void init() {
    ensureLoaded();
    auto& audio = eng::engine().audio();
    audio.reserveChannels(2);
    audio.setVolume(kMusicChannel, kMusicVolume);
    audio.setVolume(kTouchChannel, kTouchVolume);
}

void playBackgroundMusic() {
    if (!soundOn())
        return;
    ensureLoaded();
    auto& audio = eng::engine().audio();
    // Already playing: let it go on rather than restart the loop.
    if (audio.isPlaying(kMusicChannel))
        return;
    audio.play(kMusicChannel, loaded.music, -1);
}

void playTouchSound() {
    if (!soundOn())
        return;
    ensureLoaded();
    eng::engine().audio().play(kTouchChannel, loaded.touch, 0);
}

void stopMusic() {
    eng::engine().audio().stop(kMusicChannel);
}

} // namespace game::sfx
