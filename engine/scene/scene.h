#pragma once
// A named scene: a group of display objects and the six phases of its life.

#include "engine/display/node.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Scene {
  public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    // The scene's own group; the scene owns everything inside it.
    Node& view() { return *view_; }
    const NodePtr& viewPtr() const { return view_; }
    const std::string& name() const { return name_; }

  private:
    friend class SceneManager;
    NodePtr view_ = newGroup();
    std::string name_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

} // namespace eng
