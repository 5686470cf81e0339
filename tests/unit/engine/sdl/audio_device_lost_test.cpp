// A sound device lost while the game runs: the mixer says so once on standard error, plays
// on silently (a looping play still counts as playing, a stop stops it) and closes cleanly.

#include "engine/sdl/mixer_audio.h"

#include "engine/assets.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

void pushDeviceRemoved(bool capture) {
    SDL_Event ev{};
    ev.type = SDL_AUDIODEVICEREMOVED;
    ev.adevice.which = 2;
    ev.adevice.iscapture = capture;
    SDL_PushEvent(&ev);
}

TEST(AudioDeviceLost, GameGoesOnSilentlyAndSaysSoOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    const std::string oldRoot = eng::assetRoot();
    eng::setAssetRoot(FR_SOURCE_DIR); // the real sounds
    {
        eng::MixerAudio audio;
        ASSERT_TRUE(audio.deviceOpen());
        const int music = audio.load("assets/audio/music.ogg");
        ASSERT_NE(audio.chunk(music), nullptr);
        audio.reserveChannels(2);
        ::testing::internal::CaptureStderr();
        pushDeviceRemoved(true); // a microphone going away is not our device
        EXPECT_TRUE(audio.deviceOpen());
        pushDeviceRemoved(false);
        pushDeviceRemoved(false);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_EQ(occurrences(said, "sound device was lost"), 1u) << said;

        audio.play(1, music, -1);
        EXPECT_TRUE(audio.isPlaying(1));
        audio.stop(1);
        EXPECT_FALSE(audio.isPlaying(1));
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Quit(); // the event queue pushed to above goes with it
    eng::setAssetRoot(oldRoot);
}

} // namespace
