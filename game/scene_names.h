#pragma once
// The names of the game's scenes, and where a room's pictures lie.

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
// One of a room's pictures: assets/rooms/roomNN/<file>.
inline std::string roomArt(int room, const std::string& file) {
    return "assets/rooms/room" + std::to_string(room) + "/" + file;
}
// The room number of a scene named levelNN, or 0.
int roomOfScene(const std::string& name);

} // namespace game
