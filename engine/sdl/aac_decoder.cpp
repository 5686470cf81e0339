#include "engine/sdl/aac_decoder.h"

#if FR_HAVE_FAAD
#include <neaacdec.h>
#endif

#include <cstring>

namespace eng {

#if FR_HAVE_FAAD

bool aacDecodingAvailable() {
    return true;
}

std::optional<Pcm> decodeAdts(const std::vector<std::uint8_t>& data) {
    if (data.size() < 7)
        return std::nullopt;
    NeAACDecHandle h = NeAACDecOpen();
    if (!h)
        return std::nullopt;
    NeAACDecConfigurationPtr cfg = NeAACDecGetCurrentConfiguration(h);
    cfg->outputFormat = FAAD_FMT_16BIT;
    cfg->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(h, cfg);

    // faad2 takes a mutable buffer.
    std::vector<unsigned char> buf(data.begin(), data.end());
    unsigned long rate = 0;
    unsigned char channels = 0;
    long start =
        NeAACDecInit(h, buf.data(), static_cast<unsigned long>(buf.size()), &rate, &channels);
    if (start < 0) {
        NeAACDecClose(h);
        return std::nullopt;
    }
    Pcm pcm;
    pcm.sampleRate = static_cast<int>(rate);
    pcm.channels = channels;
    bool failed = false;
    for (std::size_t pos = static_cast<std::size_t>(start); pos < buf.size();) {
        NeAACDecFrameInfo info;
        void* out = NeAACDecDecode(h, &info, buf.data() + pos,
                                   static_cast<unsigned long>(buf.size() - pos));
        if (info.error) {
            failed = pcm.samples.empty();
            break;
        }
        if (info.bytesconsumed == 0)
            break;
        pos += info.bytesconsumed;
        if (out && info.samples > 0) {
            pcm.channels = info.channels;
            pcm.sampleRate = static_cast<int>(info.samplerate);
            auto* s = static_cast<const std::int16_t*>(out);
            pcm.samples.insert(pcm.samples.end(), s, s + info.samples);
        }
    }
    NeAACDecClose(h);
    if (failed || pcm.samples.empty() || pcm.channels <= 0 || pcm.sampleRate <= 0)
        return std::nullopt;
    return pcm;
}

#else

bool aacDecodingAvailable() {
    return false;
}
std::optional<Pcm> decodeAdts(const std::vector<std::uint8_t>&) {
    return std::nullopt;
}

#endif

std::vector<std::uint8_t> wavFile(const Pcm& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out(44 + std::size_t(dataBytes));
    std::size_t at = 0;
    auto put = [&](std::uint32_t v, int bytes) { // little-endian, whatever the host
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::int16_t s : pcm.samples)
        put(static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace eng
