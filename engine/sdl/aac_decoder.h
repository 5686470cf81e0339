#pragma once
// AAC in ADTS frames decoded to 16-bit PCM with faad2, for the mixer, which cannot read AAC.

#include <cstddef>
#include <cstdint>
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

// A RIFF WAVE file (16-bit PCM) holding `pcm`.
std::vector<std::uint8_t> wavFile(const Pcm& pcm);

} // namespace eng
