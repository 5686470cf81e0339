#pragma once
// AAC in ADTS frames decoded to 16-bit PCM with faad2, for the mixer, which cannot read AAC.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
    double seconds() const {
        return sampleRate > 0 && channels > 0 ? double(samples.size()) / channels / sampleRate : 0;
    }
};

// Whether this build can decode AAC at all.
bool aacDecodingAvailable();
// Decodes a whole ADTS stream; nothing when it is not one or cannot be decoded.
std::optional<Pcm> decodeAdts(const std::vector<std::uint8_t>& data);

// PCM decoded straight into a buffer from SDL_malloc, to be owned by whoever takes it (a
// mixer chunk frees it with SDL_free).
struct RawPcm {
    std::uint8_t* bytes = nullptr; // null when nothing was decoded
    std::size_t size = 0;
};
// Decodes a whole ADTS stream into one buffer of 16-bit samples at `channels` channels, sized
// from its frame headers, without a second copy of the sound at any time: a mono stream is
// spread over every channel (each sample as decoded, in each). Nothing when it cannot be
// decoded, is not at `rate` Hz, or has another number of channels than one or `channels`.
RawPcm decodeAdtsRaw(const std::vector<std::uint8_t>& data, int rate, int channels);

// An ADTS stream decoded a frame at a time, as it is played, into 16-bit samples at `channels`
// channels (a mono stream spread over them): a long sound (the music) is held as its file,
// not as its samples. The same samples as decodeAdtsRaw.
class AdtsStream {
  public:
    // A stream of `data` (kept, never written) at `rate` Hz, or null when it does not decode
    // to that rate with one or `channels` channels, or this build has no AAC decoder.
    static std::unique_ptr<AdtsStream> open(std::shared_ptr<const std::vector<std::uint8_t>> data,
                                            int rate, int channels);
    ~AdtsStream();
    AdtsStream(const AdtsStream&) = delete;
    AdtsStream& operator=(const AdtsStream&) = delete;

    // Up to `n` samples (interleaved) into `out`; fewer only where the stream ends.
    std::size_t read(std::int16_t* out, std::size_t n);
    // Back to its first sample; false when the decoder cannot start again.
    bool rewind();
    // As read, but from the start again at the end while `loopsLeft` allows (-1: without
    // end, else counted down); fewer than `n` only once the last time through is over.
    std::size_t readLooping(std::int16_t* out, std::size_t n, int& loopsLeft);

  private:
    AdtsStream() = default;
    bool decodeNextFrame();

    // (Unused in a build without an AAC decoder.)
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    [[maybe_unused]] void* decoder_ = nullptr;
    [[maybe_unused]] std::size_t pos_ = 0; // the next frame's first byte
    [[maybe_unused]] int rate_ = 0, channels_ = 0;
    std::vector<std::int16_t> frame_;          // the last frame decoded, spread over the channels
    [[maybe_unused]] std::size_t frameAt_ = 0; // what of it was read
};

// A RIFF WAVE file (16-bit PCM) holding `pcm`.
std::vector<std::uint8_t> wavFile(const Pcm& pcm);

} // namespace eng
