/*
 * Runs each test in a fresh headless game with its own temporary data directory. A test enters a
 * room, which registers the scene and makes it current, then sends touches or the back key
 * straight to the engine. It reads the outcome from the room's state and from the plays counted on
 * channel 2.
 */
#pragma once
// A headless game with fixture rooms, for unit tests of the room framework.

#include "game/gamesettings.h"
#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"
#include "shell/startup.h"
#include "tests/unit/engine/engine_fixture.h"

#include <algorithm>

namespace testing_support {

class RoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = tempDir();
        engine = runner::makeHeadlessEngine(dataDir, "Desktop", &audio);
        game::registerScenes(engine->scenes());
        game::startUp();
    }
    // The global engine pointer is cleared before the engine is destroyed, and the directory goes
    // last.
    void TearDown() override {
        eng::setEngine(nullptr);
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    template <class R> R& enter(const std::string& scene, int room) {
        engine->scenes().registerScene(scene, [] { return std::make_unique<R>(); });
        game::globals().levelInPlay = room;
        engine->scenes().gotoScene(scene);
        return *dynamic_cast<R*>(engine->scenes().current());
    }
    void touch(double x, double y) {
        engine->touchBegan(1, {x, y});
        engine->touchEnded(1, {x, y});
    }
    // Counts only plays since the previous call: with totals of 3 and then 5, the second call
    // gives 2.
    int sounds() {
        int n = static_cast<int>(std::count_if(audio->plays.begin(), audio->plays.end(),
                                               [](auto& p) { return p.channel == 2; }));
        int fresh = n - soundMark;
        soundMark = n;
        return fresh;
    }
    void back() {
        engine->backDown();
        engine->backUp();
    }

    std::unique_ptr<eng::Engine> engine;
    eng::HeadlessAudio* audio = nullptr;
    std::string dataDir;
    int soundMark = 0;
};

} // namespace testing_support
