#pragma once
// The names of the game's scenes.

#include <string>

namespace game {

inline const std::string kMenuScene = "menu";
inline const std::string kLevelsScene = "levels";
inline const std::string kDummyScene = "dummyscene";
constexpr int kFirstRoom = 51;
constexpr int kLastRoom = 100;

inline std::string roomSceneName(int room) {
    return "level" + std::to_string(room);
}
// The room number of a scene named levelNN, or 0.
int roomOfScene(const std::string& name);

} // namespace game
