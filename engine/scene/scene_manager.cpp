/*
 * Keeps scenes by name and moves from one to the next through their phases. gotoScene queues a
 * name and flush drains the queue, unless a hold or a running change leaves it for later. Scenes
 * stay alive when hidden, until removeHidden or destroyAll takes them out.
 */
#include "engine/scene/scene_manager.h"

#include "engine/log.h"
#include <cstdio>

namespace eng {

SceneManager::~SceneManager() {
    for (auto& [name, scene] : scenes_)
        scene->destroy();
    scenes_.clear();
}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::knows(const std::string& name) const {
    return factories_.count(name) || (fallback_ && fallback_(name) != nullptr);
}

void SceneManager::gotoScene(const std::string& name) {
    pending_.push_back(name);
    flush();
}

void SceneManager::release() {
    if (holds_ > 0)
        --holds_;
}

void SceneManager::flush() {
    if (holds_ > 0 || changing_)
        return;
    // A phase that calls gotoScene only appends here, since changing_ stops the inner flush; this
    // loop then picks the name up once the running change is over.
    while (!pending_.empty()) {
        std::string next = pending_.front();
        pending_.pop_front();
        change(next);
    }
}

Scene* SceneManager::find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SceneManager::existing() const {
    std::vector<std::string> out;
    for (auto& [name, s] : scenes_)
        out.push_back(name);
    return out;
}

void SceneManager::change(const std::string& name) {
    if (current_ && current_->name() == name)
        return;
    // Found or built before any phase runs, so an unknown name leaves the shown scene untouched.
    Scene* next = find(name);
    std::unique_ptr<Scene> made;
    if (!next) {
        if (auto f = factories_.find(name); f != factories_.end())
            made = f->second();
        else if (fallback_)
            made = fallback_(name);
        if (!made) {
            eng::logLine("no scene named \"%s\"", name.c_str());
            return;
        }
    }
    changing_ = true;
    Scene* old = current_;
    if (old) {
        old->willHide();
        old->view().visible = false;
        old->didHide();
    }
    if (made) {
        // Named, hidden and entered in the map before create() runs, so create() can read its name
        // and find() already returns it.
        made->name_ = name;
        made->view_->visible = false;
        next = made.get();
        scenes_[name] = std::move(made);
        layer_.insert(next->viewPtr());
        next->create();
    }
    current_ = next;
    next->willShow();
    next->view().visible = true;
    next->didShow();
    changing_ = false;
}

void SceneManager::removeHidden() {
    // Names are gathered first because destroyScene erases from the map being walked.
    std::vector<std::string> doomed;
    for (auto& [name, scene] : scenes_)
        if (scene.get() != current_)
            doomed.push_back(name);
    for (auto& n : doomed)
        destroyScene(n);
}

void SceneManager::destroyAll() {
    current_ = nullptr;
    pending_.clear();
    while (!scenes_.empty())
        destroyScene(scenes_.begin()->first);
}

void SceneManager::destroyScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end())
        return;
    // `name` may be the map's own key (destroyAll passes it), so it must not be read after the
    // erase. Callers make sure that current_ does not point to this scene.
    std::unique_ptr<Scene> scene = std::move(it->second);
    scenes_.erase(it);
    scene->destroy();
    scene->view().removeSelf();
    scene->view().clear();
}

} // namespace eng
