#pragma once
// Named scenes, one shown at a time. A change asked for while an event is delivered, or while
// another change runs its phases, is stored and carried out as soon as it is safe.

#include "engine/scene/scene.h"

#include <deque>
#include <exception>
#include <map>
#include <vector>

namespace eng {

class SceneManager {
  public:
    explicit SceneManager(Node& sceneLayer) : layer_(sceneLayer) {}
    ~SceneManager();

    void registerScene(const std::string& name, SceneFactory factory);
    // The factory used for names that were not registered (null: such names are refused).
    void setFallback(std::function<std::unique_ptr<Scene>(const std::string&)> fallback) {
        fallback_ = std::move(fallback);
    }
    // Whether going to `name` would find a scene (asking the fallback, which builds one).
    bool knows(const std::string& name) const;

    // Ask for a change; it runs now unless deferred (see hold()).
    void gotoScene(const std::string& name);
    // Destroy every scene that is not shown.
    void removeHidden();
    // Destroy every scene, the one shown included (the engine shuts down).
    void destroyAll();

    // While held (an event is being delivered), changes are only stored.
    void hold() { ++holds_; }
    void release();
    bool changePending() const { return !pending_.empty(); }
    // Runs the stored changes if nothing holds them.
    void flush();

    Scene* current() const { return current_; }
    std::string currentName() const { return current_ ? current_->name() : std::string(); }
    std::vector<std::string> existing() const;
    Scene* find(const std::string& name) const;
    std::size_t sceneCount() const { return scenes_.size(); }

  private:
    void change(const std::string& name);
    void destroyScene(const std::string& name);

    Node& layer_;
    std::map<std::string, SceneFactory> factories_;
    std::function<std::unique_ptr<Scene>(const std::string&)> fallback_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    std::deque<std::string> pending_;
    int holds_ = 0;
    bool changing_ = false;
};

// Holds the manager's scene changes while it lives (an event being delivered) and runs those
// asked for meanwhile when it goes; when a handler throws, they are left for the next flush.
class SceneChangeHold {
  public:
    explicit SceneChangeHold(SceneManager& scenes)
        : scenes_(scenes), exceptions_(std::uncaught_exceptions()) {
        scenes_.hold();
    }
    ~SceneChangeHold() {
        scenes_.release();
        if (std::uncaught_exceptions() == exceptions_)
            scenes_.flush();
    }
    SceneChangeHold(const SceneChangeHold&) = delete;
    SceneChangeHold& operator=(const SceneChangeHold&) = delete;

  private:
    SceneManager& scenes_;
    int exceptions_;
};

} // namespace eng
