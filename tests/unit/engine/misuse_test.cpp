// Misuse of the engine says so at once instead of being ignored, and a scene change asked for
// during a delivery waits for it to end, also when a handler throws.

#include "engine/display/node.h"
#include "tests/unit/engine/engine_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(NodeInsert, RefusesNothingItselfAndItsOwnAncestors) {
    auto root = eng::newGroup();
    auto child = eng::newGroup();
    root->insert(child);
    EXPECT_THROW(root->insert(nullptr), std::invalid_argument);
    EXPECT_THROW(root->insert(root), std::invalid_argument);
    EXPECT_THROW(child->insert(root), std::invalid_argument);
    EXPECT_EQ(child->parent(), root.get()); // the tree is as it was
    EXPECT_EQ(root->parent(), nullptr);
}

class SceneChangeHoldTest : public testing_support::EngineTest {};

TEST_F(SceneChangeHoldTest, ChangesWaitForTheDeliveryAndAThrowLeavesThemForTheNextFlush) {
    auto& scenes = engine->scenes();
    for (const char* name : {"one", "two"})
        scenes.registerScene(name, [this, name] {
            return std::make_unique<testing_support::ProbeScene>(&phases, name);
        });
    {
        eng::SceneChangeHold hold(scenes);
        scenes.gotoScene("one");
        EXPECT_EQ(scenes.currentName(), "test");
    }
    EXPECT_EQ(scenes.currentName(), "one");

    EXPECT_THROW(
        {
            eng::SceneChangeHold hold(scenes);
            scenes.gotoScene("two");
            throw std::runtime_error("a handler's fault");
        },
        std::runtime_error);
    EXPECT_EQ(scenes.currentName(), "one");
    EXPECT_TRUE(scenes.changePending());
    scenes.flush(); // nothing holds it any more
    EXPECT_EQ(scenes.currentName(), "two");
}

} // namespace
