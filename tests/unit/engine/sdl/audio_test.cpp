// The game's four sound files decode to real, non-silent sound of the expected length, and
// the mixer service loads and plays both pairs, also when a play is asked for while its sound
// is still being read. Only the mixer's state is asked, never how much time went by.

#include "engine/assets.h"
#include "engine/sdl/aac_decoder.h"
#include "engine/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

const std::string kAudio = std::string(FR_SOURCE_DIR) + "/assets/audio/";

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int peak(const std::int16_t* s, std::size_t n) {
    int p = 0;
    for (std::size_t i = 0; i < n; ++i)
        p = std::max(p, std::abs(int(s[i])));
    return p;
}

struct Expected {
    const char* name;
    double seconds;
};
// The generator makes a piece of 4718592 samples and a touch sound of 10240. AAC may add
// the encoder's priming and padding (up to about two frames of 1024 samples), hence the
// one-sided slack.
const Expected kSounds[] = {{"music", 4718592 / 44100.0}, {"touch", 10240 / 44100.0}};
constexpr double kSlack = 2.5 * 1024 / 44100.0;

// SDL's dummy sound driver: the mixer works without a sound device.
class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldRoot_ = eng::assetRoot();
        eng::setAssetRoot(FR_SOURCE_DIR);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        eng::setAssetRoot(oldRoot_);
    }
    std::string oldRoot_;
};

} // namespace

TEST(AacDecoding, BothAacFilesDecodeToSoundOfTheirLength) {
    ASSERT_TRUE(eng::aacDecodingAvailable()) << "built without faad2";
    for (const Expected& e : kSounds) {
        auto pcm = eng::decodeAdts(readFile(kAudio + e.name + ".aac"));
        ASSERT_TRUE(pcm) << e.name;
        EXPECT_EQ(pcm->sampleRate, 44100) << e.name;
        EXPECT_GE(pcm->seconds(), e.seconds - 0.005) << e.name;
        EXPECT_LE(pcm->seconds(), e.seconds + kSlack) << e.name;
        EXPECT_GT(peak(pcm->samples.data(), pcm->samples.size()), 3000) << e.name << " is silent";
    }
}

TEST(AacDecoding, RefusesWhatIsNotAac) {
    EXPECT_FALSE(eng::decodeAdts({}));
    EXPECT_FALSE(eng::decodeAdts(readFile(kAudio + "touch.ogg")));
    std::vector<std::uint8_t> noise(4096);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    EXPECT_FALSE(eng::decodeAdts(noise));
}

TEST(AacDecoding, WavFileHeaderDescribesThePcm) {
    eng::Pcm pcm{22050, 2, {1, -1, 300, -300}};
    auto wav = eng::wavFile(pcm);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(wav[22], 2);                     // channels
    EXPECT_EQ(wav[24] | wav[25] << 8, 22050);  // sample rate
    EXPECT_EQ(wav[40], 8);                     // data bytes
    EXPECT_EQ(wav[46] | wav[47] << 8, 0xffff); // -1, little-endian
}

TEST_F(MixerTest, EveryFileLoadsAsNonSilentSoundOfItsLength) {
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    for (const Expected& e : kSounds)
        for (const char* ext : {".ogg", ".aac"}) {
            std::string file = std::string(e.name) + ext;
            Mix_Chunk* c = eng::loadSoundChunk(kAudio + file);
            ASSERT_NE(c, nullptr) << file;
            const double seconds = double(c->alen) / (rate * channels * 2);
            EXPECT_GE(seconds, e.seconds - 0.005) << file;
            EXPECT_LE(seconds, e.seconds + kSlack) << file;
            EXPECT_GT(peak(reinterpret_cast<const std::int16_t*>(c->abuf), c->alen / 2), 3000)
                << file << " is silent";
            Mix_FreeChunk(c);
        }
    Mix_CloseAudio();
}

// The decoded sound at `channels` channels: itself, or mono spread over each channel.
std::vector<std::int16_t> spread(const eng::Pcm& pcm, int channels) {
    if (pcm.channels == channels)
        return pcm.samples;
    std::vector<std::int16_t> out;
    for (std::int16_t s : pcm.samples)
        out.insert(out.end(), std::size_t(channels), s);
    return out;
}

TEST(AacDecoding, StraightIntoOneBufferInTheFormAsked) {
    const auto music = readFile(kAudio + "music.aac");
    const auto pcm = eng::decodeAdts(music);
    ASSERT_TRUE(pcm);
    struct Case {
        int rate, channels;
        bool decoded;
    };
    for (const Case& c :
         {Case{44100, pcm->channels, true}, Case{44100, 2, true}, Case{48000, 2, false},
          Case{22050, pcm->channels, false}, Case{44100, 3, false}}) {
        eng::RawPcm raw = eng::decodeAdtsRaw(music, c.rate, c.channels);
        EXPECT_EQ(raw.bytes != nullptr, c.decoded) << c.rate << " Hz, " << c.channels;
        if (raw.bytes) {
            // The same sound as decoded whole, sample for sample, in each channel.
            const auto want = spread(*pcm, c.channels);
            ASSERT_EQ(raw.size, want.size() * 2);
            EXPECT_EQ(std::memcmp(raw.bytes, want.data(), raw.size), 0);
        }
        SDL_free(raw.bytes);
    }
    EXPECT_FALSE(eng::decodeAdtsRaw(readFile(kAudio + "touch.ogg"), 44100, 2).bytes);
    EXPECT_FALSE(eng::decodeAdtsRaw({}, 44100, 2).bytes);
}

// The music decoded as it plays: the same samples as decoded whole, read in pieces of any
// size, from the start again as often as loops are left, and then no more.
TEST(AacDecoding, AStreamGivesTheWholeSoundAsOftenAsItLoops) {
    auto music = std::make_shared<const std::vector<std::uint8_t>>(readFile(kAudio + "music.aac"));
    eng::RawPcm raw = eng::decodeAdtsRaw(*music, 44100, 2);
    ASSERT_TRUE(raw.bytes);
    const auto* whole = reinterpret_cast<const std::int16_t*>(raw.bytes);
    const std::size_t length = raw.size / 2;
    auto stream = eng::AdtsStream::open(music, 44100, 2);
    ASSERT_TRUE(stream);
    std::vector<std::int16_t> got, piece(1000);
    int loopsLeft = 1; // twice through
    for (std::size_t n; (n = stream->readLooping(piece.data(), piece.size(), loopsLeft)) > 0;)
        got.insert(got.end(), piece.begin(), piece.begin() + std::ptrdiff_t(n));
    ASSERT_EQ(got.size(), 2 * length);
    EXPECT_EQ(std::memcmp(got.data(), whole, raw.size), 0) << "the first time through";
    EXPECT_EQ(std::memcmp(got.data() + length, whole, raw.size), 0) << "the second";
    EXPECT_EQ(loopsLeft, 0);
    ASSERT_TRUE(stream->rewind());
    std::vector<std::int16_t> start(4096);
    int endless = -1;
    EXPECT_EQ(stream->readLooping(start.data(), start.size(), endless), start.size());
    EXPECT_EQ(std::memcmp(start.data(), whole, start.size() * 2), 0) << "after a rewind";
    SDL_free(raw.bytes);

    EXPECT_FALSE(eng::AdtsStream::open(music, 48000, 2)) << "another rate";
    EXPECT_FALSE(eng::AdtsStream::open(
        std::make_shared<const std::vector<std::uint8_t>>(readFile(kAudio + "touch.ogg")), 44100,
        2));
}

// AAC goes into a chunk in the device's form as decoded, held once, never through the
// mixer's conversion; on a device of another rate the mixer converts it as before. Either
// way the chunk owns its sound, of the same length.
TEST_F(MixerTest, AacIsHeldInTheDevicesFormAsDecoded) {
    for (int rate : {44100, 22050}) {
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        for (const Expected& e : kSounds) {
            const auto pcm = eng::decodeAdts(readFile(kAudio + e.name + ".aac"));
            ASSERT_TRUE(pcm) << e.name;
            Mix_Chunk* c = eng::loadSoundChunk(kAudio + e.name + ".aac");
            ASSERT_NE(c, nullptr) << e.name;
            EXPECT_EQ(c->allocated, 1) << e.name;
            const double seconds = double(c->alen) / (rate * 2 * 2);
            EXPECT_NEAR(seconds, pcm->seconds(), 0.01) << e.name << " at " << rate;
            if (rate == 44100) {
                const auto want = spread(*pcm, 2);
                ASSERT_EQ(c->alen, want.size() * 2) << e.name;
                EXPECT_EQ(std::memcmp(c->abuf, want.data(), c->alen), 0) << e.name;
            }
            Mix_FreeChunk(c);
        }
        Mix_CloseAudio();
    }
}

TEST_F(MixerTest, BothPairsPlayOnTheGamesChannels) {
    for (const char* ext : {".ogg", ".aac"}) {
        eng::MixerAudio audio;
        ASSERT_TRUE(audio.deviceOpen());
        int music = audio.load(std::string("assets/audio/music") + ext);
        int touch = audio.load(std::string("assets/audio/touch") + ext);
        ASSERT_NE(audio.chunk(music), nullptr) << ext;
        ASSERT_NE(audio.chunk(touch), nullptr) << ext;
        audio.reserveChannels(2);
        audio.setVolume(1, 0.5);
        EXPECT_EQ(Mix_Volume(0, -1), 64);
        audio.play(1, music, -1);
        audio.play(2, touch, 0);
        EXPECT_TRUE(audio.isPlaying(1)) << ext;
        EXPECT_EQ(Mix_GetChunk(0), audio.chunk(music)) << ext;
        EXPECT_EQ(Mix_GetChunk(1), audio.chunk(touch)) << ext; // played, perhaps over by now
        audio.stop(1);
        EXPECT_FALSE(audio.isPlaying(1)) << ext;
        // Channel 1 is reserved: a free-channel play does not land on it.
        EXPECT_GE(Mix_PlayChannel(-1, audio.chunk(touch), 0), 2);
    }
}

namespace {

// The loudest sample the mixer has sent to the device since it was last reset.
std::atomic<int> loudestMixed{0};
void noteLoudest(void*, Uint8* stream, int len) {
    const int p = peak(reinterpret_cast<const std::int16_t*>(stream), std::size_t(len) / 2);
    if (p > loudestMixed)
        loudestMixed = p;
}

} // namespace

// The AAC music is held as its file and decoded as it plays (its channel carries a loop of
// silence that the stream fills), the touch sound as a chunk; both reach the device.
TEST_F(MixerTest, TheAacMusicIsDecodedAsItPlays) {
    eng::MixerAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    audio.reserveChannels(2);
    const int music = audio.load("assets/audio/music.aac");
    const int touch = audio.load("assets/audio/touch.aac");
    ASSERT_NE(audio.chunk(music), nullptr);
    EXPECT_TRUE(audio.streamed(music));
    EXPECT_FALSE(audio.streamed(touch));
    EXPECT_LE(audio.chunk(music)->alen, 4096u) << "the music's samples are held";
    Mix_SetPostMix(&noteLoudest, nullptr);
    loudestMixed = 0;
    audio.play(1, music, -1);
    EXPECT_TRUE(audio.isPlaying(1));
    // The dummy driver mixes in real time: a quarter of a second of the music is loud.
    for (int i = 0; i < 200 && loudestMixed < 3000; ++i)
        SDL_Delay(10);
    EXPECT_GE(loudestMixed, 3000) << "the music was not heard";
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    SDL_Delay(50);
    loudestMixed = 0;
    SDL_Delay(100);
    EXPECT_EQ(loudestMixed, 0) << "the music went on after its stop";
    audio.play(1, touch, 0); // a chunk on the channel the stream had
    EXPECT_EQ(Mix_GetChunk(0), audio.chunk(touch));
    Mix_SetPostMix(nullptr, nullptr);
}

namespace {

// Loads the music and plays it on channel 1 at once, until a play catches its sound still
// being read (decoding the music takes far longer than asking for a play); 0 if none did.
int musicCaughtBeingRead(eng::MixerAudio& audio, const std::string& ext) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        int music = audio.load("assets/audio/music" + ext);
        audio.play(1, music, -1);
        if (audio.playWaiting(1))
            return music;
    }
    return 0;
}

} // namespace

// The Ogg music (decoded whole as it is read); the AAC one is read as its file, too soon to
// catch, and starts through the same path.
TEST_F(MixerTest, APlayAskedForWhileItsSoundIsReadStartsOnceItIsRead) {
    for (const char* ext : {".ogg"}) {
        eng::MixerAudio audio;
        ASSERT_TRUE(audio.deviceOpen());
        audio.reserveChannels(2);
        const int music = musicCaughtBeingRead(audio, ext);
        ASSERT_NE(music, 0) << ext << ": every sound was read before its play";
        EXPECT_TRUE(audio.isPlaying(1)) << ext << ": a waiting play counts as playing";
        Mix_Chunk* read = audio.chunk(music); // waits for the read
        ASSERT_NE(read, nullptr) << ext;
        EXPECT_FALSE(audio.playWaiting(1)) << ext;
        EXPECT_EQ(Mix_GetChunk(0), read) << ext << ": the play did not start with its sound";
        EXPECT_NE(Mix_Playing(0), 0) << ext; // it loops
        EXPECT_TRUE(audio.isPlaying(1)) << ext;

        // A stop while the sound is read cancels the play for good.
        audio.stop(1);
        const int again = musicCaughtBeingRead(audio, ext);
        ASSERT_NE(again, 0) << ext;
        audio.stop(1);
        EXPECT_FALSE(audio.isPlaying(1)) << ext;
        audio.chunk(again);
        EXPECT_EQ(Mix_Playing(0), 0) << ext << ": a stopped play started once its sound was read";
    }
}
