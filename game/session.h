#pragma once
// One game session: everything the game keeps while an engine runs it. Each module keeps its
// own part (the globals table, the settings table and its storage, the stashes, the loaded
// sounds, ...), made on first use; the engine owns the session, so two engines never share
// game state and a sandbox engine starts from a clean one.

#include "engine/engine.h"

#include <map>
#include <memory>
#include <typeindex>

namespace game {

class GameSession : public eng::GameState {
  public:
    // The part of type T, made (value-initialised) the first time it is asked for.
    template <class T> T& part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

  private:
    std::map<std::type_index, std::shared_ptr<void>> parts_;
};

// The session of the current engine. Throws std::logic_error when there is no engine: game
// state belongs to one.
GameSession& session();

} // namespace game
