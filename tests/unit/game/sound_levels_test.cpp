// The game's sounds as a player hears them, in both codecs: the music is a long piece at a
// level that sits under play and loops without a click; the touch sound is short, ends in
// silence and stands clear of the music at the game's channel volumes; every file is small
// enough for a phone to fetch. Loudness and true peak come from ffmpeg's EBU R128 meter, the
// samples from the game's own decoders (faad2 for AAC, SDL_mixer for Ogg Vorbis).

#include "engine/sdl/mixer_audio.h"
#include "game/sfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const std::string kAudio = std::string(FR_SOURCE_DIR) + "/assets/audio/";
constexpr int kRate = 44100;

// What ffmpeg's ebur128 filter reports for a file.
struct Meter {
    double integratedLufs = std::numeric_limits<double>::quiet_NaN();
    double truePeakDbfs = std::numeric_limits<double>::quiet_NaN();
    double momentaryMaxLufs = -std::numeric_limits<double>::infinity(); // 400 ms windows
    std::string stream; // ffmpeg's description of the file's audio stream
    bool ran = false;
};

Meter measure(const std::string& path) {
    // Padded to a second at least: a sound shorter than the meter's 400 ms window would
    // have no momentary loudness.
    const std::string command = "ffmpeg -nostdin -hide_banner -nostats -i '" + path +
                                "' -af apad=whole_dur=1,ebur128=peak=true -f null - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Meter m;
    if (!pipe)
        return m;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe.get())) {
        const std::string line(buf);
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "I:")
            words >> m.integratedLufs;
        else if (first == "Peak:")
            words >> m.truePeakDbfs, m.ran = true;
        else if (m.stream.empty() && line.find("Audio:") != std::string::npos)
            m.stream = line;
        else if (auto at = line.find(" M:"); at != std::string::npos)
            m.momentaryMaxLufs = std::max(m.momentaryMaxLufs, std::stod(line.substr(at + 3)));
    }
    return m;
}

// A sound decoded as the game decodes it, mono at 44.1 kHz, full scale 1.
struct Decoded {
    std::vector<double> samples;
    double seconds() const { return double(samples.size()) / kRate; }
    double rms(std::size_t from, std::size_t count) const {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += samples[i] * samples[i];
        return std::sqrt(sum / double(count));
    }
    double largestStep(std::size_t from, std::size_t count) const {
        double step = 0;
        for (std::size_t i = from + 1; i < from + count; ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }
};

double decibels(double gain) {
    return 20 * std::log10(gain);
}

const char* const kCodecs[] = {".ogg", ".aac"};

// SDL's dummy sound driver, opened mono at the files' rate: the chunks hold the decoded
// samples as they are.
class SoundLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Decoded decode(const std::string& file) {
        Decoded d;
        Mix_Chunk* c = eng::loadSoundChunk(kAudio + file);
        if (!c)
            return d;
        const auto* s = reinterpret_cast<const std::int16_t*>(c->abuf);
        for (Uint32 i = 0; i < c->alen / 2; ++i)
            d.samples.push_back(s[i] / 32768.0);
        Mix_FreeChunk(c);
        return d;
    }

    static Meter meter(const std::string& file) {
        Meter m = measure(kAudio + file);
        EXPECT_TRUE(m.ran) << "ffmpeg measured nothing in " << file
                           << " (scripts/setup.sh installs ffmpeg)";
        EXPECT_NE(m.stream.find(", mono,"), std::string::npos) << m.stream;
        return m;
    }
};

} // namespace

TEST_F(SoundLevels, MusicIsALongPieceThatSitsUnderPlay) {
    for (const char* codec : kCodecs) {
        const std::string file = std::string("music") + codec;
        SCOPED_TRACE(file);
        const Decoded d = decode(file);
        EXPECT_GE(d.seconds(), 90.0) << "heard as a loop within the first minutes";
        EXPECT_LE(d.seconds(), 150.0);
        const Meter m = meter(file);
        EXPECT_NEAR(m.integratedLufs, -20.0, 1.0);
        EXPECT_LE(m.truePeakDbfs, -3.0);
        EXPECT_LE(std::filesystem::file_size(kAudio + file), 1000000u);
    }
}

// Where the loop joins, the last sample leads into the first by no more than the music's own
// steps around it, and the sound goes on through the join: no click, no gap.
TEST_F(SoundLevels, MusicLoopsWithoutAClickOrAGap) {
    for (const char* codec : kCodecs) {
        const std::string file = std::string("music") + codec;
        SCOPED_TRACE(file);
        const Decoded d = decode(file);
        ASSERT_GT(d.samples.size(), std::size_t(kRate));
        const std::size_t n = d.samples.size(), window = kRate / 100; // 10 ms
        const double seam = std::abs(d.samples.front() - d.samples.back());
        const double around = std::max(d.largestStep(n - window, window), d.largestStep(0, window));
        EXPECT_LE(seam, around * 1.5 + 1e-4);
        EXPECT_LE(seam, 0.01);
        // A codec's padding would leave a stretch of silence at either end.
        const std::size_t frame = 1024;
        EXPECT_GT(d.rms(n - frame, frame), 0.5 * d.rms(n - 2 * frame, frame));
        EXPECT_GT(d.rms(0, frame), 0.5 * d.rms(frame, frame));
    }
}

TEST_F(SoundLevels, TouchSoundIsShortSoftAndClearOverTheMusic) {
    const Meter music = meter("music.ogg");
    for (const char* codec : kCodecs) {
        const std::string file = std::string("touch") + codec;
        SCOPED_TRACE(file);
        const Decoded d = decode(file);
        EXPECT_GE(d.seconds(), 0.05);
        EXPECT_LE(d.seconds(), 0.3);
        const Meter m = meter(file);
        EXPECT_LE(m.truePeakDbfs, -3.0);
        // At the game's channel volumes the touch sound stands well clear of the music
        // without startling (loudest 400 ms against the music's whole).
        const double overMusic = m.momentaryMaxLufs + decibels(game::sfx::kTouchVolume) -
                                 (music.integratedLufs + decibels(game::sfx::kMusicVolume));
        EXPECT_GE(overMusic, 8.0);
        EXPECT_LE(overMusic, 24.0);
        // It dies away to nothing: the last 5 ms are silent, so its end makes no click.
        ASSERT_GT(d.samples.size(), 441u);
        const std::size_t tail = 5 * kRate / 1000;
        EXPECT_LE(d.rms(d.samples.size() - tail, tail), 0.0005);
        EXPECT_LE(std::abs(d.samples.back()), 0.001);
        EXPECT_LE(std::filesystem::file_size(kAudio + file), 8192u);
    }
}
