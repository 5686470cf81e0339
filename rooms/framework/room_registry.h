#pragma once
// Every room scene registers itself here with its number.

#include "engine/scene/scene.h"

#include <map>

namespace game {

std::map<int, eng::SceneFactory>& roomRegistry();

struct RoomRegistration {
    RoomRegistration(int room, eng::SceneFactory factory) {
        roomRegistry()[room] = std::move(factory);
    }
};

} // namespace game

// In a room's scene module: REGISTER_ROOM(51, Level51);
#define REGISTER_ROOM(number, Type)                                                                \
    static const ::game::RoomRegistration registration##number(                                    \
        number, [] { return std::make_unique<Type>(); })
