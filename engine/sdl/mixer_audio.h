#pragma once
// Sound through SDL_mixer. The game's channels 1, 2, ... are the mixer's channels 0, 1, ...,
// reserved so that nothing else plays on them. Ogg Vorbis is read by the mixer; AAC (ADTS)
// is decoded first and handed over as an in-memory WAV. Without a sound device everything
// still answers (silently), so the game goes on.

#include "engine/services/services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

namespace eng {

class MixerAudio : public AudioService {
  public:
    // Opens the sound device; SDL's audio subsystem must be initialised (or fail to be).
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int load(const std::string& assetPath) override;
    void reserveChannels(int count) override;
    void setVolume(int channel, double volume) override;
    void play(int channel, int sound, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

    bool deviceOpen() const { return open_; }
    // The mixer's chunk of a loaded sound (null without a device or when it failed to load).
    Mix_Chunk* chunk(int sound) const;

  private:
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::map<int, bool> silentLoops_; // without a device: channels that would be looping
};

// Loads a sound file into a mixer chunk: AAC decoded by us, everything else by the mixer.
// Null (with a message on standard error) when it cannot be read.
Mix_Chunk* loadSoundChunk(const std::string& path);

} // namespace eng
