// The layering of rooms 52 to 55, bottom to top, as built when each room is shown: the order
// decides which picture covers which (room 52's stacked card close-ups, its two exit views in
// different layers, room 53's fans over the open door), which a play script cannot see.

#include "tests/unit/rooms/room_fixture.h"

using namespace testing_support;

namespace {

// Top-level objects of the shown scene by name: the home button group is "home", the run of
// inventory slots is "bar".
std::vector<std::string> layers(eng::Engine& engine) {
    std::vector<std::string> out;
    for (auto& child : engine.scenes().current()->view().children()) {
        std::string label = child->tag;
        if (label.empty())
            label = child->kind == eng::Kind::Group ? "home" : "bar";
        if (label == "bar" && !out.empty() && out.back() == "bar")
            continue;
        out.push_back(label);
    }
    return out;
}

struct Layering {
    int room;
    std::vector<std::string> bottomToTop;
};

class RoomLayering : public RoomTest, public ::testing::WithParamInterface<Layering> {};

} // namespace

TEST_P(RoomLayering, ObjectsLieInTheRoomsOrder) {
    const Layering& l = GetParam();
    game::globals().levelInPlay = l.room;
    engine->scenes().gotoScene("level" + std::to_string(l.room));
    ASSERT_EQ(engine->scenes().currentName(), "level" + std::to_string(l.room));
    EXPECT_EQ(layers(*engine), l.bottomToTop);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms52to55, RoomLayering,
    ::testing::Values(Layering{52,
                               {"a", "b", "d", "panel", "check", "closeUp1", "closeUp2", "closeUp3",
                                "c", "home", "bar", "card1", "card2", "card3"}},
                      Layering{53, {"a", "b", "fan", "home", "bar"}},
                      Layering{54, {"a", "b", "panel", "check", "home", "bar"}},
                      Layering{55,
                               {"a", "b", "c", "d", "e", "f", "g", "home", "bar", "piano",
                                "battery", "key"}}),
    [](const ::testing::TestParamInfo<Layering>& info) {
        return "room" + std::to_string(info.param.room);
    });
