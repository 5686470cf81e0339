// The labels of the developer overlay, derived from real rooms' rows: an item asked for, an
// item taken, the panel, the number pad, a door and a row that opens one, a drag-sort room's
// drop zones, a tap device; one label per object and rectangle, the actions of shared zones
// joined. Then the overlay itself: drawn outside the stage, from the shown objects only.

#include "rooms/framework/zone_labels.h"
#include "rooms/framework/zone_overlay.h"
#include "tests/unit/rooms/room_fixture.h"

#include <sstream>

using namespace testing_support;

namespace {

// "on x1-x2,y1-y2: label", or "on anywhere: label".
std::vector<std::string> printed(const std::vector<game::room::ZoneLabel>& labels) {
    std::vector<std::string> out;
    for (auto& l : labels) {
        std::ostringstream s;
        s << l.on << " ";
        if (l.zone)
            s << l.zone->x1 << "-" << l.zone->x2 << "," << l.zone->y1 << "-" << l.zone->y2;
        else
            s << "anywhere";
        s << ": " << l.label;
        out.push_back(s.str());
    }
    return out;
}

struct RoomLabels {
    int room;
    std::vector<std::string> labels;
};

class ZoneLabels : public RoomTest, public ::testing::WithParamInterface<RoomLabels> {
  protected:
    game::room::Room& enterRoom(int number) {
        game::globals().levelInPlay = number;
        engine->scenes().gotoScene("level" + std::to_string(number));
        auto* room = dynamic_cast<game::room::Room*>(engine->scenes().current());
        EXPECT_NE(room, nullptr);
        return *room;
    }
};

} // namespace

TEST_P(ZoneLabels, ComeFromTheRoomsRows) {
    const RoomLabels& want = GetParam();
    EXPECT_EQ(printed(game::room::zoneLabels(enterRoom(want.room))), want.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ZoneLabels,
    ::testing::Values(
        // The panel's spot is one zone on each view; the check button works anywhere, and
        // opens the door (shows the door view) when the puzzle is solved.
        RoomLabels{
            51,
            {"a 25-150,260-310: take chisel", "a 240-300,120-170: panel",
             "b 100-200,0-80: use chisel", "b 240-300,120-170: panel", "c 100-200,0-80: take torch",
             "c 240-300,120-170: panel", "c2 10-90,50-150: use torch", "c2 240-300,120-170: panel",
             "d 10-90,50-150: take torch", "d 240-300,120-170: panel", "e 100-200,0-80: use torch",
             "e 240-300,120-170: panel", "f 240-300,120-170: panel",
             "check anywhere: open door / touch", "g 90-250,70-270: door"}},
        RoomLabels{66,
                   {"a 0-100,200-250: take clothes", "b 0-80,200-300: take charger",
                    "c 240-320,150-200: use charger", "d 235-320,180-240: look",
                    "e 240-320,125-165: number pad", "f anywhere: door"}},
        // Room 85: a row that shows the door view opens the door; the clock face is a device.
        RoomLabels{85,
                   {"a 15-80,175-250: take priceTag", "b 175-270,245-340: look",
                    "e 200-275,250-310: take hammer", "f 175-245,75-140: use hammer",
                    "h 65-155,75-300: open door", "i 70-125,75-300: door",
                    "clockFace 90-310,20-140: tap"}},
        // A drag-sort room: its exit view's one row, then the drop zones on its main view.
        RoomLabels{62,
                   {"Rabbit+Sparrow_02 anywhere: door",
                    "Rabbit+Sparrow_01 0-150,250-350: drop left",
                    "Rabbit+Sparrow_01 225-320,250-350: drop right"}}),
    [](const ::testing::TestParamInfo<RoomLabels>& p) {
        return "Room" + std::to_string(p.param.room);
    });

TEST_F(ZoneLabels, ActionsOfOneZoneAreJoinedOnce) {
    using namespace game::room;
    struct Joined : Room {
        Joined() : Room(51) {}
        void build() override {
            addViews({{"a", eng::newRect(160, 240, 320, 480)}});
            addBriefcase({{"key", "key.png"}});
        }
        std::vector<Row> rows() override {
            const Where spot = zone(10, 60, 10, 60);
            return {{1, "a", spot, {selected("key")}, sound, {hide("a")}},
                    {2, "a", spot, {}, sound, {showItem("key")}},
                    {3, "a", spot, {selected("key")}, sound, {show("a")}},
                    {4, "a", zone(10, 60, 10, 61), {}, sound, {advance()}}};
        }
        std::vector<std::string> resetSet() override { return {"a"}; }
    };
    EXPECT_EQ(
        printed(zoneLabels(enter<Joined>("joined", 51))),
        (std::vector<std::string>{"a 10-60,10-60: use key / take key", "a 10-60,10-61: door"}));
}

// The overlay draws each shown view's zones and name, outside the stage: the stage's objects
// and what receives a touch are the same with it on and off.
TEST_F(ZoneLabels, OverlayDrawsTheShownViewsOutsideTheStage) {
    enterRoom(51);
    auto& overlay = engine->devOverlay();
    overlay.setPainter(game::room::paintZoneOverlay);
    EXPECT_EQ(engine->devOverlayLayer(), nullptr);
    std::size_t stageNodes = 0;
    eng::forEachNode(engine->root(), [&](eng::Node&) { ++stageNodes; });
    const auto receiversOff = engine->receiversAt({270, 145}, true).size();

    overlay.setOn(true);
    eng::Node* layer = engine->devOverlayLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), nullptr);
    std::vector<std::string> texts;
    eng::forEachNode(*layer, [&](eng::Node& n) {
        if (n.kind == eng::Kind::Text)
            texts.push_back(n.text);
    });
    // View a only: its two zones, then its name; nothing of view b or of the hidden panel.
    EXPECT_EQ(texts, (std::vector<std::string>{"take chisel", "panel", "51 a"}));
    std::size_t stageNodesOn = 0;
    eng::forEachNode(engine->root(), [&](eng::Node&) { ++stageNodesOn; });
    EXPECT_EQ(stageNodesOn, stageNodes);
    EXPECT_EQ(engine->receiversAt({270, 145}, true).size(), receiversOff);

    touch(60, 290); // row 1: view b with its own zones
    texts.clear();
    eng::forEachNode(*engine->devOverlayLayer(), [&](eng::Node& n) {
        if (n.kind == eng::Kind::Text)
            texts.push_back(n.text);
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"use chisel", "panel", "51 b"}));

    overlay.setOn(false);
    EXPECT_EQ(engine->devOverlayLayer(), nullptr);
}
