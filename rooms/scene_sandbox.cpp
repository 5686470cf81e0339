#include "rooms/scene_sandbox.h"
#include "engine/services/json_store.h"

#include "engine/headless/headless_services.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "rooms/framework/room_registry.h"

namespace game {

namespace {
// A store that keeps nothing: building scenes here must not touch the player's files.
class NullStore : public eng::JsonStore {
  public:
    bool save(const std::string&, const nlohmann::json&) override { return true; }
    std::optional<nlohmann::json> load(const std::string&) override { return std::nullopt; }
    std::string pathOf(const std::string& name) const override { return name; }
};
} // namespace

SceneSandbox::SceneSandbox() : previous_(eng::enginePtr()) {
    // The sandbox engine has a game session of its own: what its scenes put in the tables and
    // stashes goes with it.
    eng::EngineServices services;
    services.audio = std::make_unique<eng::HeadlessAudio>();
    services.platform = std::make_unique<eng::HeadlessPlatform>();
    services.store = std::make_unique<NullStore>();
    engine_ = std::make_unique<eng::Engine>(std::move(services));
    eng::setEngine(engine_.get());
}

SceneSandbox::~SceneSandbox() {
    engine_.reset();
    eng::setEngine(previous_);
}

void SceneSandbox::build(eng::Scene& scene) {
    engine_->sceneLayer().insert(scene.viewPtr());
    scene.create();
    scene.willShow();
}

eng::NodePtr previewScene(const std::string& scene) {
    const int room = roomOfScene(scene);
    auto it = roomRegistry().find(room);
    if (it == roomRegistry().end())
        return nullptr;
    SceneSandbox sandbox;
    globals().levelInPlay = room;
    std::unique_ptr<eng::Scene> s = it->second();
    sandbox.build(*s);
    eng::NodePtr view = s->viewPtr();
    view->removeSelf();
    // The backdrop the room asks for is drawn with its first frame: beneath it, where the
    // renderer draws it.
    if (const std::string& backdrop = sandbox.engine().backdrop(); !backdrop.empty()) {
        eng::NodePtr behind =
            eng::newImage(backdrop, eng::Engine::kBackdropW, eng::Engine::kBackdropH,
                          eng::kContentW / 2, eng::kContentH / 2);
        behind->croppedToOutput = true;
        view->insertAt(0, behind);
    }
    return view; // the objects outlive their scene, which is never shown
}

} // namespace game
