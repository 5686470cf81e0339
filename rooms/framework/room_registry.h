#pragma once
// Every room scene registers itself here with its number and the number of its puzzles.

#include "engine/scene/scene.h"

#include <map>
#include <string>
#include <vector>

namespace game {

std::map<int, eng::SceneFactory>& roomRegistry();
// How many puzzles each registered room has (rooms without any are left out).
std::map<int, int>& roomPuzzleCounts();

// Every puzzle flag the game has, from the registry: levelNNpuzzleMCompleted.
std::vector<std::string> allPuzzleFlags();

// A room class says how many puzzles it has with `static constexpr int kPuzzles = N;`.
template <class Room> constexpr int puzzlesOf() {
    if constexpr (requires { Room::kPuzzles; })
        return Room::kPuzzles;
    else
        return 0;
}

struct RoomRegistration {
    RoomRegistration(int room, eng::SceneFactory factory, int puzzles) {
        roomRegistry()[room] = std::move(factory);
        if (puzzles > 0)
            roomPuzzleCounts()[room] = puzzles;
    }
};

} // namespace game

// In a room's scene module: REGISTER_ROOM(51, Level51);
#define REGISTER_ROOM(number, Type)                                                                \
    static const ::game::RoomRegistration registration##number(                                    \
        number, [] { return std::make_unique<Type>(); }, ::game::puzzlesOf<Type>())
