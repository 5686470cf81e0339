#include "engine/sdl/mixer_audio.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sdl/aac_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    std::string x(suffix);
    if (s.size() < x.size())
        return false;
    return std::equal(x.rbegin(), x.rend(), s.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

int mixerChannel(int channel) {
    return channel >= 1 ? channel - 1 : -1;
}

// The mixer's loading is not safe on two threads at once (its decoders are set up on first
// use): sounds read on different workers take turns in it. Our own AAC decoding does not.
Mix_Chunk* mixerLoad(SDL_RWops* source) {
    static std::mutex loading;
    std::lock_guard<std::mutex> lock(loading);
    return Mix_LoadWAV_RW(source, 1);
}

// AAC decoded straight into a chunk in the form the device plays (16-bit at its rate; mono
// spread over its channels): the sound is held once and never goes through the mixer's
// conversion, which holds it several times over while it works (the music is 19 MB as
// played). Null when the device has another form, for the conversion through a WAV.
Mix_Chunk* chunkInDeviceForm(const std::vector<std::uint8_t>& data) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS)
        return nullptr;
    RawPcm raw = decodeAdtsRaw(data, rate, channels);
    if (!raw.bytes)
        return nullptr;
    Mix_Chunk* c = Mix_QuickLoad_RAW(raw.bytes, static_cast<Uint32>(raw.size));
    if (!c) {
        SDL_free(raw.bytes);
        return nullptr;
    }
    c->allocated = 1; // Mix_FreeChunk frees the sound with the chunk
    return c;
}

} // namespace

Mix_Chunk* loadSoundChunk(const std::string& path) {
    if (endsWith(path, ".aac")) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            logLine("missing sound %s", path.c_str());
            return nullptr;
        }
        std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        if (Mix_Chunk* c = chunkInDeviceForm(data))
            return c;
        auto pcm = decodeAdts(data);
        if (!pcm) {
            logLine("cannot decode %s%s", path.c_str(),
                    aacDecodingAvailable() ? "" : " (built without an AAC decoder)");
            return nullptr;
        }
        std::vector<std::uint8_t> wav = wavFile(*pcm);
        // The mixer converts the data into a chunk of its own; the buffer may go afterwards.
        Mix_Chunk* c = mixerLoad(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
        if (!c)
            logLine("cannot load %s: %s", path.c_str(), Mix_GetError());
        return c;
    }
    Mix_Chunk* c = mixerLoad(SDL_RWFromFile(path.c_str(), "rb"));
    if (!c)
        logLine("cannot load %s: %s", path.c_str(), Mix_GetError());
    return c;
}

MixerAudio::MixerAudio() {
    if (!SDL_WasInit(SDL_INIT_AUDIO))
        return;
    Mix_Init(MIX_INIT_OGG);
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        logLine("no sound: %s", Mix_GetError());
        return;
    }
    SDL_AddEventWatch(&MixerAudio::watchEvents, this);
    // Zero is silence in signed 16 bits, the only form a stream is decoded into.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS) {
        static Uint8 zeros[4096] = {};
        silence_ = Mix_QuickLoad_RAW(zeros, sizeof zeros);
    }
}

MixerAudio::~MixerAudio() {
    if (open_)
        SDL_DelEventWatch(&MixerAudio::watchEvents, this);
    for (auto& r : reading_)
        if (r.valid()) // sounds "loaded" without a device were never read
            r.wait();
    if (open_)
        Mix_HaltChannel(-1); // no stream is filled from here on
    streams_.clear();
    for (Mix_Chunk* c : chunks_)
        if (c && c != silence_)
            Mix_FreeChunk(c);
    if (silence_)
        Mix_FreeChunk(silence_);
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
}

// SDL reports the loss of an opened device only: the mixer's is the one the game opens.
int MixerAudio::watchEvents(void* self, SDL_Event* ev) {
    if (ev->type == SDL_AUDIODEVICEREMOVED && !ev->adevice.iscapture)
        static_cast<MixerAudio*>(self)->deviceLost();
    return 0;
}

void MixerAudio::deviceLost() {
    if (!open_ || lost_.exchange(true))
        return;
    logLine("the sound device was lost; the game goes on without sound");
}

int MixerAudio::load(const std::string& assetPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    chunks_.push_back(nullptr);
    adts_.push_back(nullptr);
    loaded_.push_back(!open_);
    const int sound = static_cast<int>(chunks_.size());
    if (!open_) {
        reading_.emplace_back();
        return sound;
    }
    const std::string path = assetRoot() + assetPath;
#ifdef __EMSCRIPTEN__
    // No threads in the browser build (std::async would never run): a file that is here is
    // read now, one still on its way once it has come.
    reading_.emplace_back();
    if (assetState(path) == AssetState::Pending) {
        onTheirWay_.emplace_back(sound, path);
    } else {
        Read r = readSound(path);
        chunks_.back() = r.chunk;
        adts_.back() = std::move(r.adts);
        loaded_.back() = true;
    }
    return sound;
#endif
    reading_.push_back(std::async(std::launch::async, [this, sound, path] {
                           // Behind the frames: on one core, the first frame comes first.
                           SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
                           ready(sound, readSound(path));
                       }).share());
    return sound;
}

void MixerAudio::readArrived() {
    std::vector<std::pair<int, std::string>> arrived;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = onTheirWay_.begin(); it != onTheirWay_.end();) {
            if (assetState(it->second) == AssetState::Pending) {
                ++it;
                continue;
            }
            arrived.push_back(std::move(*it));
            it = onTheirWay_.erase(it);
        }
    }
    for (auto& [sound, path] : arrived)
        ready(sound, readSound(path)); // a file that did not come is reported missing
}

MixerAudio::Read MixerAudio::readSound(const std::string& path) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!silence_ || !endsWith(path, ".aac") || ec || size <= kStreamedAbove)
        return {loadSoundChunk(path), nullptr};
    std::ifstream in(path, std::ios::binary);
    auto data = std::make_shared<const std::vector<std::uint8_t>>(
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (!AdtsStream::open(data, rate, channels))
        return {loadSoundChunk(path), nullptr}; // another rate: converted whole, as before
    return {silence_, std::move(data)};
}

void MixerAudio::ready(int sound, Read r) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t i = static_cast<std::size_t>(sound - 1);
    Mix_Chunk* c = r.chunk;
    chunks_[i] = c;
    adts_[i] = std::move(r.adts);
    loaded_[i] = true;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second.sound != sound) {
            ++it;
            continue;
        }
        if (!deviceOpen()) // lost meanwhile: the play goes on silently
            silentLoops_[it->first] = it->second.loops < 0;
        else if (c)
            start(it->first, i, it->second.loops);
        it = waiting_.erase(it);
    }
}

Mix_Chunk* MixerAudio::chunk(int sound) const {
    std::shared_future<void> reading;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (sound < 1 || sound > static_cast<int>(chunks_.size()))
            return nullptr;
        reading = reading_[static_cast<std::size_t>(sound - 1)];
    }
    if (reading.valid())
        reading.wait();
    std::lock_guard<std::mutex> lock(mutex_);
    return chunks_[static_cast<std::size_t>(sound - 1)];
}

bool MixerAudio::streamed(int sound) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sound >= 1 && sound <= static_cast<int>(adts_.size()) &&
           adts_[static_cast<std::size_t>(sound - 1)] != nullptr;
}

bool MixerAudio::playWaiting(int channel) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_.count(channel) != 0;
}

void MixerAudio::reserveChannels(int count) {
    if (!open_ || count <= 0)
        return;
    if (Mix_AllocateChannels(-1) < count + 1)
        Mix_AllocateChannels(count + 1);
    Mix_ReserveChannels(count);
}

void MixerAudio::setVolume(int channel, double volume) {
    if (open_)
        Mix_Volume(mixerChannel(channel),
                   static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerAudio::play(int channel, int sound, int loops) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (sound < 1 || sound > static_cast<int>(chunks_.size()))
        return;
    const std::size_t i = static_cast<std::size_t>(sound - 1);
    silentLoops_.erase(channel);
    waiting_.erase(channel); // a later play on the channel replaces one still waiting
    if (deviceOpen() && !loaded_[i]) {
        waiting_[channel] = {sound, loops < 0 ? -1 : loops};
        return;
    }
    Mix_Chunk* c = chunks_[i];
    if (!deviceOpen() || !c) {
        silentLoops_[channel] = loops < 0;
        return;
    }
    start(channel, i, loops);
}

void MixerAudio::start(int channel, std::size_t sound, int loops) {
    halt(channel);
    const int mixer = mixerChannel(channel);
    loops = loops < 0 ? -1 : loops;
    if (!adts_[sound]) {
        if (Mix_PlayChannel(mixer, chunks_[sound], loops) < 0)
            logLine("cannot play a sound: %s", Mix_GetError());
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    auto playing = std::make_unique<ChannelStream>();
    playing->stream = AdtsStream::open(adts_[sound], rate, channels);
    playing->loopsLeft = loops;
    if (!playing->stream || Mix_PlayChannel(mixer, silence_, -1) < 0) {
        logLine("cannot play a sound: %s", Mix_GetError());
        return;
    }
    Mix_RegisterEffect(mixer, &MixerAudio::fillFromStream, nullptr, playing.get());
    streams_[channel] = std::move(playing);
}

void MixerAudio::halt(int channel) {
    // Once the mixer has halted the channel (under its lock) its effect is gone: the stream
    // is no longer filled from and can go.
    if (open_)
        Mix_HaltChannel(mixerChannel(channel));
    streams_.erase(channel);
}

// The mixer's effect on a streamed sound's channel, on the audio thread: the silence it plays
// is replaced by the sound, decoded as far as it is played, again from its start while loops
// are left; silence after the last.
void MixerAudio::fillFromStream(int, void* samples, int bytes, void* stream) {
    auto& s = *static_cast<ChannelStream*>(stream);
    auto* out = static_cast<std::int16_t*>(samples);
    const std::size_t n = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    const std::size_t done = s.ended ? 0 : s.stream->readLooping(out, n, s.loopsLeft);
    if (done < n)
        s.ended = true;
    std::fill(out + done, out + n, std::int16_t(0));
}

void MixerAudio::stop(int channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    silentLoops_.erase(channel);
    waiting_.erase(channel);
    halt(channel);
}

bool MixerAudio::isPlaying(int channel) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.count(channel))
        return true;
    if (auto it = silentLoops_.find(channel); it != silentLoops_.end() && it->second)
        return true;
    if (auto it = streams_.find(channel); it != streams_.end() && it->second->ended)
        return false; // its channel plays on, silent

    // After a loss the mixer keeps the channels as they were: what played still counts.
    return open_ && channel >= 1 && Mix_Playing(mixerChannel(channel)) != 0;
}

} // namespace eng
