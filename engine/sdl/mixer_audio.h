#pragma once
// Sound through SDL_mixer. The game's channels 1, 2, ... are the mixer's channels 0, 1, ...,
// reserved so that nothing else plays on them. Ogg Vorbis is read by the mixer; AAC (ADTS)
// is decoded first and handed over in the device's form, except a long one (the music), which
// is decoded as it plays: its channel plays a loop of silence that an effect of the mixer's
// fills with the sound (its samples would be 19 MB held). Sounds are read on worker threads, so
// that start-up does not wait for them: a play asked for before its sound is ready starts as
// soon as it is, and counts as playing meanwhile. Without a sound device (none, one that cannot
// be opened, or one lost while playing) everything still answers, silently, so the game goes on.

#include "engine/sdl/aac_decoder.h"
#include "engine/services/services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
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
    // Whether the sound is decoded as it plays rather than held decoded.
    bool streamed(int sound) const;

    // AAC files larger than this are decoded as they play.
    static constexpr std::size_t kStreamedAbove = 64 << 10;

  private:
    struct WaitingPlay {
        int sound, loops;
    };
    // A sound read from its file: a chunk, or the file itself when it is decoded as it plays.
    struct Read {
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const std::vector<std::uint8_t>> adts;
    };
    Read readSound(const std::string& path) const;
    void ready(int sound, Read r); // on the worker, once a sound is read
    // Starts the sound on the channel (the device open, the sound read); under mutex_.
    void start(int channel, std::size_t sound, int loops);
    // Ends what plays on the channel, a stream with it; under mutex_.
    void halt(int channel);
    static int watchEvents(void* self, SDL_Event* ev);

    // A sound decoded as it plays on a channel, loops and all.
    struct ChannelStream {
        std::unique_ptr<AdtsStream> stream;
        int loopsLeft = 0;              // -1: without end
        std::atomic<bool> ended{false}; // its last loop is over (its channel plays silence)
    };
    static void fillFromStream(int channel, void* samples, int bytes, void* stream);

    bool open_ = false;
    std::atomic<bool> lost_{false};
    mutable std::mutex mutex_; // guards everything below against the workers
    std::vector<Mix_Chunk*> chunks_;
    std::vector<bool> loaded_; // read (or failed), by sound - 1
    std::vector<std::shared_future<void>> reading_;
    std::map<int, WaitingPlay> waiting_; // channel -> a play waiting for its sound
    std::map<int, bool> silentLoops_;    // without a device: channels that would be looping
    std::vector<std::pair<int, std::string>> onTheirWay_; // sound, file: not read yet
    // By sound - 1: the file of a sound decoded as it plays (else null).
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> adts_;
    std::map<int, std::unique_ptr<ChannelStream>> streams_; // by channel
    Mix_Chunk* silence_ = nullptr; // what a streamed sound's channel plays, looping
};

// Loads a sound file into a mixer chunk: AAC decoded by us, everything else by the mixer.
// Null (with a message on standard error) when it cannot be read.
Mix_Chunk* loadSoundChunk(const std::string& path);

} // namespace eng
