// Room 87: a snooker room. The table shows a close-up, the scoreboard brings in the number
// pad, and touches along the top and bottom of the picture put the close-up away.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/utility.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level87art {

using namespace room;

NamedViews getMainRoom() {
    return views(87, {{"snooker-1copy", "snooker-1copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(87, {{"snooker-2", "snooker-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

eng::NodePtr getTableZoom() {
    return closeUp(87, "zoom-incopy.jpg", 350, 200);
}

} // namespace game::level87art

namespace game {

using namespace room;

class Level87 : public Room {
  public:
    Level87() : Room(87) {}

    std::vector<Clue> clues() const override {
        return {counts("zoom-incopy.jpg", "red ball", {std::stoi(padCode())}),
                withPlace(withPlace(writing("snooker-1copy.jpg", {}),
                                    {{100, 225, 210, 95}, "snooker table", {}}),
                          {{140, 45, 80, 60}, "", {"Reds left?"}})};
    }

  protected:
    void build() override {
        addViews(level87art::getMainRoom());
        addViews(level87art::getDoorOpen());
        // The close-up has no rows: touches on it reach the main view beneath.
        add("tableZoom", level87art::getTableZoom());
        addHomeKey();
        addBriefcase(level87art::getBriefcase());
        addNumPad(*this, "4");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, kMain, zone(100, 310, 225, 320), {}, sound, {show("tableZoom")}},
            {2, kMain, zone(140, 220, 45, 105), {}, sound, {hide("tableZoom"), slideNumPad()}},
            {3, kMain, zones({{0, 320, 0, 100}, {0, 320, 300, 420}}), {}, sound, {hide("tableZoom")}},
            // Row 4, the pad's Enter with "4", shows the exit view through exitPicture.
            {5, kExit, zone(50, 140, 20, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {kMain, "tableZoom", kExit}; }

    std::string exitPicture() override { return kExit; }

  private:
    static constexpr const char* kMain = "snooker-1copy";
    static constexpr const char* kExit = "snooker-2";
};

REGISTER_ROOM(87, Level87);

} // namespace game
