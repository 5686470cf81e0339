#include "rooms/framework/room_registry.h"

namespace game {

std::map<int, eng::SceneFactory>& roomRegistry() {
    static std::map<int, eng::SceneFactory> registry;
    return registry;
}

} // namespace game
