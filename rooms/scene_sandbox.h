#pragma once
// Scenes built away from the game: in an engine of its own, with its own game session, that
// records and saves nothing. The asset list
// builds every scene so; idle time builds the room expected next so, to make its pictures.

#include "engine/engine.h"

#include <memory>
#include <string>

namespace game {

class SceneSandbox {
  public:
    SceneSandbox();
    ~SceneSandbox();
    SceneSandbox(const SceneSandbox&) = delete;
    SceneSandbox& operator=(const SceneSandbox&) = delete;

    eng::Engine& engine() { return *engine_; }
    // Creates the scene and runs its about-to-be-shown phase, as going to it would, without
    // showing it; its view is in the sandbox's scene layer.
    void build(eng::Scene& scene);

  private:
    std::unique_ptr<eng::Engine> engine_;
    eng::Engine* previous_;
};

// The objects of a room scene's first frame ("level52"), built in a sandbox as the room
// builds them when it is entered; null for any other scene.
eng::NodePtr previewScene(const std::string& scene);

} // namespace game
