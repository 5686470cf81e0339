#pragma once
// Sound through SDL_mixer. The game's channels 1, 2, ... are the mixer's channels 0, 1, ...,
// reserved so that nothing else plays on them. Ogg Vorbis is read by the mixer; AAC (ADTS)
// is decoded first and handed over as an in-memory WAV. Sounds are read on worker threads, so
// that start-up does not wait for them: a play asked for before its sound is ready starts as
// soon as it is, and counts as playing meanwhile. Without a sound device (none, one that cannot
// be opened, or one lost while playing) everything still answers, silently, so the game goes on.

#include "engine/services/services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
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

    // True while sound really reaches a device: opened and not lost since.
    bool deviceOpen() const { return open_ && !lost_; }
    // The device went away while the game ran: from now on the game plays silently. Says so
    // once on standard error. Called by SDL's event watch; safe from any thread.
    void deviceLost();
    // The mixer's chunk of a loaded sound (null without a device or when it failed to load);
    // waits for it to be read.
    Mix_Chunk* chunk(int sound) const;
    // A play on the channel waits for its sound to be read (it starts once the sound is).
    bool playWaiting(int channel) const;
    // Reads the sounds whose files were still on their way when loaded (a browser fetching
    // them; see assetState); a play asked for meanwhile starts then.
    void readArrived();

  private:
    struct WaitingPlay {
        int sound, loops;
    };
    void ready(int sound, Mix_Chunk* c); // on the worker, once a sound is read
    static int watchEvents(void* self, SDL_Event* ev);

    bool open_ = false;
    std::atomic<bool> lost_{false};
    mutable std::mutex mutex_; // guards everything below against the workers
    std::vector<Mix_Chunk*> chunks_;
    std::vector<bool> loaded_; // read (or failed), by sound - 1
    std::vector<std::shared_future<void>> reading_;
    std::map<int, WaitingPlay> waiting_; // channel -> a play waiting for its sound
    std::map<int, bool> silentLoops_;    // without a device: channels that would be looping
    std::vector<std::pair<int, std::string>> onTheirWay_; // sound, file: not read yet
};

// Loads a sound file into a mixer chunk: AAC decoded by us, everything else by the mixer.
// Null (with a message on standard error) when it cannot be read.
Mix_Chunk* loadSoundChunk(const std::string& path);

} // namespace eng
