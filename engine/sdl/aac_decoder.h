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

// A RIFF WAVE file (16-bit PCM) holding `pcm`.
std::vector<std::uint8_t> wavFile(const Pcm& pcm);

} // namespace eng
