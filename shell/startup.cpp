/*
 * Registers scene factories by name and brings the game up at its main menu. registerScenes must
 * come before startUp, which goes to the menu by its registered name.
 */
#include "shell/startup.h"

#include "game/dummyscene.h"
#include "game/gamesettings.h"
#include "game/scene_names.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/zone_overlay.h"
#include "rooms/scene_sandbox.h"
#include "shell/levels.h"
#include "shell/menu.h"
#include "shell/placeholder_scene.h"

namespace game {

void registerScenes(eng::SceneManager& scenes) {
    loadMenuModule();
    scenes.registerScene(kMenuScene, [] { return makeMenuScene(); });
    scenes.registerScene(kLevelsScene, [] { return makeLevelsScene(); });
    scenes.registerScene(kDummyScene, [] { return std::make_unique<DummyScene>(); });
    for (auto& [room, factory] : roomRegistry())
        scenes.registerScene(roomSceneName(room), factory);
    // Rooms not built yet still have a scene, so that the game can go on into them.
    scenes.setFallback([](const std::string& name) -> std::unique_ptr<eng::Scene> {
        // Names that do not give a room in range get no scene, so the placeholder stands in for
        // rooms only.
        int room = roomOfScene(name);
        if (room < kFirstRoom || room > kLastRoom)
            return nullptr;
        return std::make_unique<PlaceholderRoom>(room);
    });
}

ShellScenes catalogScenes() {
    // Hands over the functions uncalled; the caller has to run loadMenuModule before making the
    // scenes.
    return {loadMenuModule, {makeMenuScene, makeLevelsScene}};
}

void startUp() {
    eng::engine().setScenePreviewMaker(previewScene);
    eng::engine().platform().hideStatusBar();
    eng::engine().devOverlay().setPainter(room::paintZoneOverlay);
    // Must precede the menu, whose rating prompt reads and writes these settings as soon as it is
    // shown.
    loadOrCreateSettings();
    eng::engine().scenes().gotoScene(kMenuScene);
}

} // namespace game
