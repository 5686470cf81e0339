#include "game/sfx.h"

#include "engine/engine.h"
#include "game/gamesettings.h"
#include "game/session.h"

namespace game::sfx {

namespace {
// The engine's sounds, in its game session: each engine loads its own once.
struct Loaded {
    bool done = false;
    int music = 0;
    int touch = 0;
};
Loaded& loadedSounds() {
    return session().part<Loaded>();
}

bool android() {
    return eng::engine().platformName() == "Android";
}

// The sounds are loaded once, when the service is first used.
void ensureLoaded() {
    Loaded& sounds = loadedSounds();
    if (sounds.done)
        return;
    sounds.done = true;
    sounds.music = eng::engine().audio().load(musicFile());
    sounds.touch = eng::engine().audio().load(touchFile());
}
} // namespace

std::string musicFile() {
    return android() ? "assets/audio/music.ogg" : "assets/audio/music.aac";
}
std::string touchFile() {
    return android() ? "assets/audio/touch.ogg" : "assets/audio/touch.aac";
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
    audio.play(kMusicChannel, loadedSounds().music, -1);
}

void playTouchSound() {
    if (!soundOn())
        return;
    ensureLoaded();
    eng::engine().audio().play(kTouchChannel, loadedSounds().touch, 0);
}

void stopMusic() {
    eng::engine().audio().stop(kMusicChannel);
}

} // namespace game::sfx
