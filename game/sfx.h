#pragma once
// Background music on channel 1 and the touch sound on channel 2.

#include <string>

namespace game::sfx {

constexpr int kMusicChannel = 1;
constexpr int kTouchChannel = 2;
// The channels' volumes, 0..1: the music sits well under the touch sound.
constexpr double kMusicVolume = 0.2;
constexpr double kTouchVolume = 0.7;

void init();
void playBackgroundMusic();
void playTouchSound();
void stopMusic();

// The two sound files for the platform the game runs on.
std::string musicFile();
std::string touchFile();

} // namespace game::sfx
