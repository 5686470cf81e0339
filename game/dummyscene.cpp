/*
 * Drops hidden scenes before it shows, then goes straight to the scene in globals().sceneToReLoad.
 */
#include "game/dummyscene.h"

#include "engine/engine.h"
#include "game/globals.h"

namespace game {

void DummyScene::willShow() {
    eng::engine().scenes().removeHidden();
}

void DummyScene::didShow() {
    eng::engine().scenes().gotoScene(globals().sceneToReLoad);
}

} // namespace game
