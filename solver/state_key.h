#pragma once
// The key of a room's state: what the game holds (views and overlays shown, items and their
// selection, looks of tiles, places of objects, pad text, flags, counters, alerts), hashed.

#include "engine/engine.h"
#include "rooms/framework/room.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace solver {

struct StateKey {
    std::uint64_t a = 0, b = 0;
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const { return static_cast<std::size_t>(k.a ^ k.b); }
};

StateKey stateKey(eng::Engine& e, game::room::Room& room);

} // namespace solver
