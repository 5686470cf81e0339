/*
 * Gives each engine test a fresh headless engine, a data folder of its own and a current scene
 * named "test" to build content in. ProbeScene writes each phase it goes through to a log and can
 * run a test's hook when it is shown. Tests add nodes to the stage, send touches or run frames,
 * then look at the nodes or the logs. The scenes write into the fixture's own list, so the engine
 * has to go before that list does.
 */
#pragma once
// A headless engine with a test scene, for unit tests of the engine's rules.

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/file_json_store.h"
#include "runner/headless_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A scene whose phases can be watched and whose content a test builds.
class ProbeScene : public eng::Scene {
  public:
    ProbeScene(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void create() override { note("create"); }
    void willShow() override {
        note("willShow");
        // The phase is logged before the hook runs, so whatever the hook causes comes later in the
        // log.
        if (onWillShow)
            onWillShow();
    }
    void didShow() override {
        note("didShow");
        if (onDidShow)
            onDidShow();
    }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }
    std::function<void()> onWillShow, onDidShow;

  private:
    void note(const char* phase) {
        if (log_)
            log_->push_back(name_ + "." + phase);
    }
    // Not owned: the list must outlive the scene. Null turns logging off.
    std::vector<std::string>* log_;
    std::string name_;
};

inline std::string tempDir() {
    auto base = std::filesystem::temp_directory_path() / "fiftyrooms-test-XXXXXX";
    std::string s = base.string();
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable string.
    char* made = mkdtemp(s.data());
    return made ? std::string(made) : std::string("/tmp");
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = tempDir();
        engine = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
        scenes().registerScene("test", [this] {
            auto p = std::make_unique<ProbeScene>(&phases, "test");
            return p;
        });
        scenes().gotoScene("test");
    }
    void TearDown() override {
        eng::setEngine(nullptr);
        // Reset here, while `phases` is still alive: members are destroyed in reverse order, so
        // `phases` would otherwise go before the engine and its scenes.
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    eng::SceneManager& scenes() { return engine->scenes(); }
    // Looked up at each call, so after a scene change it is the new scene's view.
    eng::Node& stage() { return scenes().current()->view(); }
    eng::NodePtr addRect(double x, double y, double w, double h) {
        auto r = eng::newRect(x, y, w, h);
        stage().insert(r);
        return r;
    }
    void touch(double x, double y) {
        engine->touchBegan(1, {x, y});
        engine->touchEnded(1, {x, y});
    }

    std::unique_ptr<eng::Engine> engine;
    eng::HeadlessAudio* audio = nullptr;
    std::string dataDir;
    std::vector<std::string> phases;
};

// Attaches a touch-end handler that appends `label` to `log`.
inline eng::HandlerId onEnd(const eng::NodePtr& n, std::vector<std::string>& log, std::string label,
                            std::function<void()> also = {}) {
    // The log is held by reference and must outlive the handler; the label and the extra action
    // are copied.
    return n->addTouchHandler([&log, label, also](eng::TouchEvent& ev) {
        if (ev.phase != eng::TouchPhase::Ended)
            return;
        log.push_back(label);
        // Empty by default, and calling an empty std::function throws.
        if (also)
            also();
    });
}

} // namespace testing_support
