/*
 * Creates the session on first request and hands it to the engine, from which later calls read it.
 */
#include "game/session.h"

#include <stdexcept>

namespace game {

GameSession& session() {
    eng::Engine* e = eng::enginePtr();
    if (!e)
        throw std::logic_error("game state asked for with no engine running");
    if (!e->gameState())
        e->setGameState(std::make_unique<GameSession>());
    return static_cast<GameSession&>(*e->gameState());
}

} // namespace game
