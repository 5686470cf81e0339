/*
 * Turns ADTS data into 16-bit samples in two ways, and writes samples out as a WAVE file.
 * decodeFrames runs through a whole stream for decodeAdts and decodeAdtsRaw, which differ in where
 * they put the samples. AdtsStream keeps the encoded bytes and one decoded frame, refilled by
 * decodeNextFrame as read() uses it up. Both ways start at openDecoder, which settles the output
 * format. Without faad2 the decoding functions give empty results, while readLooping and wavFile
 * are built either way.
 */
#include "engine/sdl/aac_decoder.h"

#if FR_HAVE_FAAD
#include <neaacdec.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

#if FR_HAVE_FAAD

bool aacDecodingAvailable() {
    return true;
}

namespace {

// Samples (all channels) the ADTS frames of `data` hold, by their headers: 1024 per channel
// per raw block. 0 when the headers cannot be walked.
std::size_t adtsSamples(const std::vector<std::uint8_t>& data, int channels) {
    // The total only sizes buffers: decodeAdts reserves by it and decodeAdtsRaw allocates by it,
    // and both can grow past it. A walk that stops early therefore costs a reallocation, not
    // samples.
    std::size_t total = 0;
    for (std::size_t pos = 0; pos + 7 <= data.size();) {
        const std::uint8_t* b = data.data() + pos;
        if (b[0] != 0xff || (b[1] & 0xf0) != 0xf0)
            break;
        // The frame length, header included, is 13 bits over three bytes: 2, then 8, then 3. With
        // low bits 0 in b[3], b[4] = 23 and b[5] = 0xfc it is 184 + 7 = 191.
        const std::size_t length = std::size_t(b[3] & 3) << 11 | std::size_t(b[4]) << 3 | b[5] >> 5;
        // Shorter than its own header: a length of 0 would keep the walk in place for ever.
        if (length < 7)
            break;
        // The low two bits hold the number of raw blocks less one, so 0 in a stereo stream counts
        // 1024 * 1 * 2 = 2048 samples.
        total += std::size_t(1024) * ((b[6] & 3) + 1) * std::size_t(channels);
        pos += length;
    }
    // No sound is more than 32 samples a byte of its frames: headers that say so are wrong.
    return std::min(total, data.size() * 32);
}

// A decoder set up for 16-bit output at the start of `data`; null when it will not start.
// Where its first frame begins.
NeAACDecHandle openDecoder(const std::vector<std::uint8_t>& data, std::size_t& start,
                           unsigned long& rate, unsigned char& channels) {
    if (data.size() < 7)
        return nullptr;
    NeAACDecHandle h = NeAACDecOpen();
    if (!h)
        return nullptr;
    NeAACDecConfigurationPtr cfg = NeAACDecGetCurrentConfiguration(h);
    // The callers read the output as std::int16_t, so this format and their casts must change
    // together.
    cfg->outputFormat = FAAD_FMT_16BIT;
    cfg->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(h, cfg);
    // faad2 asks for a mutable buffer but only reads it.
    auto* bytes = const_cast<unsigned char*>(data.data());
    const long at =
        NeAACDecInit(h, bytes, static_cast<unsigned long>(data.size()), &rate, &channels);
    // Negative means failure, and the handle is closed here because the caller gets only null;
    // otherwise it is the number of bytes to skip before the first frame.
    if (at < 0) {
        NeAACDecClose(h);
        return nullptr;
    }
    start = static_cast<std::size_t>(at);
    return h;
}

// Decodes a whole ADTS stream, handing each frame's interleaved samples to `put`; false when
// it is not one or nothing could be decoded. `started` is told the rate and channels first,
// with the number of samples the headers announce.
template <class Started, class Put>
bool decodeFrames(const std::vector<std::uint8_t>& data, Started started, Put put) {
    std::size_t start = 0;
    unsigned long rate = 0;
    unsigned char channels = 0;
    NeAACDecHandle h = openDecoder(data, start, rate, channels);
    if (!h)
        return false;
    // Called once, before any `put`, so that the receiver can set up its buffer first.
    started(static_cast<int>(rate), int(channels), adtsSamples(data, channels));
    auto* bytes = const_cast<unsigned char*>(data.data()); // read only, as above
    std::size_t decoded = 0;
    bool failed = false;
    for (std::size_t pos = start; pos < data.size();) {
        NeAACDecFrameInfo info;
        void* out =
            NeAACDecDecode(h, &info, bytes + pos, static_cast<unsigned long>(data.size() - pos));
        // An error before any sample fails the whole decode; after some, it ends the sound there
        // and what was decoded is kept.
        if (info.error) {
            failed = decoded == 0;
            break;
        }
        // Without progress the same bytes would be decoded again without end.
        if (info.bytesconsumed == 0)
            break;
        pos += info.bytesconsumed;
        // A frame may be consumed and give no samples; it is passed over, not taken for the end.
        if (out && info.samples > 0) {
            if (!put(static_cast<int>(info.samplerate), int(info.channels),
                     static_cast<const std::int16_t*>(out), std::size_t(info.samples))) {
                failed = true;
                break;
            }
            decoded += info.samples;
        }
    }
    // The loop is left by break and not by return, so that each way out of it closes the decoder
    // here.
    NeAACDecClose(h);
    return !failed && decoded > 0;
}

} // namespace

std::optional<Pcm> decodeAdts(const std::vector<std::uint8_t>& data) {
    Pcm pcm;
    const bool ok = decodeFrames(
        data,
        [&](int rate, int channels, std::size_t expected) {
            pcm.sampleRate = rate;
            pcm.channels = channels;
            pcm.samples.reserve(expected);
        },
        [&](int rate, int channels, const std::int16_t* s, std::size_t n) {
            // The decoded frames have the last word on rate and channels, over what was told at
            // the start.
            pcm.channels = channels;
            pcm.sampleRate = rate;
            pcm.samples.insert(pcm.samples.end(), s, s + n);
            return true;
        });
    if (!ok || pcm.samples.empty() || pcm.channels <= 0 || pcm.sampleRate <= 0)
        return std::nullopt;
    return pcm;
}

RawPcm decodeAdtsRaw(const std::vector<std::uint8_t>& data, int rate, int channels) {
    RawPcm raw;
    std::size_t capacity = 0;
    const bool ok = decodeFrames(
        data,
        [&](int, int sourceChannels, std::size_t expected) {
            if (sourceChannels <= 0 || channels <= 0)
                return;
            // Bytes for the asked layout: 1024 mono samples announced, at 2 channels, make 1024 /
            // 1 * 2 * 2 = 4096. If the early return above is taken, raw.bytes stays null and the
            // first `put` refuses.
            capacity = expected / std::size_t(sourceChannels) * std::size_t(channels) * 2;
            raw.bytes = static_cast<std::uint8_t*>(SDL_malloc(std::max<std::size_t>(capacity, 1)));
        },
        [&](int frameRate, int frameChannels, const std::int16_t* s, std::size_t n) {
            // Mono is spread over every channel; any other layout must be the one asked.
            if (frameRate != rate || (frameChannels != channels && frameChannels != 1) ||
                !raw.bytes)
                return false;
            const std::size_t copies = frameChannels == 1 ? std::size_t(channels) : 1;
            // `n` counts samples over all the frame's channels, so only mono is multiplied: 1024
            // samples at 2 channels take 4096 bytes, and a stereo frame of 2048 takes the same.
            const std::size_t more = n * copies * sizeof(std::int16_t);
            if (raw.size + more > capacity) { // the headers said less than there is
                // At least doubled, so that a stream with far too low an estimate is not moved at
                // every frame.
                capacity = std::max(capacity * 2, raw.size + more);
                // Held apart from raw.bytes: when SDL_realloc fails the old block is still owned
                // and is freed below with the other failures.
                auto* grown = static_cast<std::uint8_t*>(SDL_realloc(raw.bytes, capacity));
                if (!grown)
                    return false;
                raw.bytes = grown;
            }
            auto* out = reinterpret_cast<std::int16_t*>(raw.bytes + raw.size);
            if (copies == 1)
                std::memcpy(out, s, more);
            else
                for (std::size_t i = 0; i < n; ++i)
                    std::fill_n(out + i * copies, copies, s[i]);
            raw.size += more;
            return true;
        });
    // Also frees what was decoded before a frame was refused: the caller gets the whole sound or
    // nothing.
    if (!ok) {
        SDL_free(raw.bytes);
        return {};
    }
    return raw;
}

std::unique_ptr<AdtsStream> AdtsStream::open(std::shared_ptr<const std::vector<std::uint8_t>> data,
                                             int rate, int channels) {
    if (!data || channels <= 0)
        return nullptr;
    std::unique_ptr<AdtsStream> s(new AdtsStream);
    s->data_ = std::move(data);
    // Set before the trial decode below, which compares the first frame with them. The second
    // rewind there drops the trial frame, so that reading begins at the first sample.
    s->rate_ = rate;
    s->channels_ = channels;
    // Its first frame must decode in the form asked.
    if (!s->rewind() || !s->decodeNextFrame() || !s->rewind())
        return nullptr;
    return s;
}

AdtsStream::~AdtsStream() {
    if (decoder_)
        NeAACDecClose(static_cast<NeAACDecHandle>(decoder_));
}

bool AdtsStream::rewind() {
    if (decoder_)
        NeAACDecClose(static_cast<NeAACDecHandle>(decoder_));
    unsigned long rate = 0;
    unsigned char channels = 0;
    // Replaces the closed handle at once, with null on failure, which decodeNextFrame and the
    // destructor both check for. Also sets pos_ to the first frame.
    decoder_ = openDecoder(*data_, pos_, rate, channels);
    // An empty frame with frameAt_ at 0 counts as used up, so the next read() decodes anew instead
    // of giving out old samples.
    frame_.clear();
    frameAt_ = 0;
    return decoder_ != nullptr;
}

// The next frame that holds samples into frame_; false at the end (or a frame that does not
// decode, or is not in the form asked).
bool AdtsStream::decodeNextFrame() {
    if (!decoder_)
        return false;
    auto* bytes = const_cast<unsigned char*>(data_->data());
    while (pos_ < data_->size()) {
        NeAACDecFrameInfo info;
        void* out = NeAACDecDecode(static_cast<NeAACDecHandle>(decoder_), &info, bytes + pos_,
                                   static_cast<unsigned long>(data_->size() - pos_));
        if (info.error || info.bytesconsumed == 0)
            return false;
        pos_ += info.bytesconsumed;
        if (!out || info.samples == 0)
            continue;
        const int frameChannels = int(info.channels);
        if (int(info.samplerate) != rate_ || (frameChannels != channels_ && frameChannels != 1))
            return false;
        const auto* in = static_cast<const std::int16_t*>(out);
        const std::size_t copies = frameChannels == 1 ? std::size_t(channels_) : 1;
        // Copied out because the decoder owns `out` and reuses it. A mono frame of 1024 samples at
        // 2 channels fills 2048, each sample twice in a row.
        frame_.resize(std::size_t(info.samples) * copies);
        for (std::size_t i = 0; i < info.samples; ++i)
            std::fill_n(frame_.begin() + std::ptrdiff_t(i * copies), copies, in[i]);
        frameAt_ = 0;
        return true;
    }
    return false;
}

std::size_t AdtsStream::read(std::int16_t* out, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        // Decodes only when the held frame is used up. With frames of 2048 samples, a read of 3000
        // takes 2048 and then 952, and the other 1096 wait for the next call.
        if (frameAt_ == frame_.size() && !decodeNextFrame())
            break;
        const std::size_t take = std::min(n - done, frame_.size() - frameAt_);
        std::copy_n(frame_.begin() + std::ptrdiff_t(frameAt_), take, out + done);
        frameAt_ += take;
        done += take;
    }
    return done;
}

#else

bool aacDecodingAvailable() {
    return false;
}
std::size_t AdtsStream::read(std::int16_t*, std::size_t) {
    return 0;
}
bool AdtsStream::rewind() {
    return false;
}
bool AdtsStream::decodeNextFrame() {
    return false;
}
// The constructor is private, so with null from here no stream exists and the members above are
// never run.
std::unique_ptr<AdtsStream> AdtsStream::open(std::shared_ptr<const std::vector<std::uint8_t>>, int,
                                             int) {
    return nullptr;
}
AdtsStream::~AdtsStream() = default;
std::optional<Pcm> decodeAdts(const std::vector<std::uint8_t>&) {
    return std::nullopt;
}
RawPcm decodeAdtsRaw(const std::vector<std::uint8_t>&, int, int) {
    return {};
}

#endif

std::size_t AdtsStream::readLooping(std::int16_t* out, std::size_t n, int& loopsLeft) {
    std::size_t done = 0;
    bool again = false; // just started again: a sound that then gives nothing is over
    while (done < n) {
        const std::size_t got = read(out + done, n - done);
        done += got;
        // A full buffer is tested first, so a sound ending exactly at `n` uses up no loop until
        // the next call. For 1000 samples, `n` = 2500 and loopsLeft = 1, two passes give 2000 and
        // the call ends short.
        if (done == n || loopsLeft == 0 || (again && got == 0) || !rewind())
            break;
        // A negative count is left as it is, and so never reaches the 0 that stops the loop.
        if (loopsLeft > 0)
            --loopsLeft;
        again = true;
    }
    return done;
}

std::vector<std::uint8_t> wavFile(const Pcm& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 to open the data
    // chunk. `put` and `tag` write by index without growing the vector, so a field added below
    // needs this size raised too.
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
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    // Bytes a second, then bytes a sample frame: 44100 Hz stereo gives 176400 and 4.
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
