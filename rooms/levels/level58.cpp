// Room 58: two letters found on the main view are placed, one at a time, into the right cells
// of a three-by-three grid on view b; the door then opens by itself.

#include "game/sfx.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"
#include "rooms/framework/zone.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level58art {

using namespace room;

NamedViews getMainRoom() {
    return views(58, {{"a", "room_58_a.jpg"}, {"b", "room_58_b.jpg"}});
}

NamedViews getDoorOpen() {
    return views(58, {{"c", "room_58_c.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"charA", "A.png", 1}, {"charE", "E.png", 2}};
}

const std::vector<Cell>& getGrid() {
    // Narrow gaps lie between the cells; a touch there is in no cell.
    static const std::vector<Cell> grid = {
        {{0, 23, 70, 102}, {10, 85}},    {{25, 48, 70, 102}, {34, 85}},
        {{50, 73, 70, 102}, {62, 85}},   {{0, 23, 105, 132}, {10, 124}},
        {{25, 48, 105, 132}, {34, 124}}, {{50, 73, 105, 132}, {62, 124}},
        {{0, 23, 135, 160}, {10, 155}},  {{25, 48, 135, 160}, {34, 155}},
        {{50, 73, 135, 160}, {62, 155}},
    };
    return grid;
}

} // namespace game::level58art

namespace game {

using namespace room;

class Level58 : public Room {
  public:
    Level58() : Room(58) {}

    std::vector<Clue> clues() const override {
        return {withText(grid("room_58_a.jpg", 3, 3, {"", "", "", "A", "E", "", "", "", ""}),
                         {"A", "E"}),
                at(grid("room_58_b.jpg", 3, 3, {}), {0, 70, 73, 90})};
    }

    std::vector<DrawnSize> alsoDrawnAt() const override {
        return {{"A.png", kPlacedSize, kPlacedSize}, {"E.png", kPlacedSize, kPlacedSize}};
    }

  protected:
    void build() override {
        addViews(level58art::getMainRoom());
        addViews(level58art::getDoorOpen());
        addHomeKey();
        addBriefcase(level58art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zones({{85, 180, 275, 350}, {200, 270, 275, 340}}), {}, sound, {hide("a"), showItem("charA"), showItem("charE"), show("b")}},
            // Sound only when the door opens, which the placing itself decides.
            {2, "b", anywhere, {}, silent, {run([](Room& r) {placeLetters(r);})}},
            {3, "c", zone(100, 210, 70, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c"}; }

  public:
    std::vector<Zone> deviceAreas() const override {
        std::vector<Zone> cells;
        for (auto& c : level58art::getGrid())
            cells.push_back(c.zone);
        return cells;
    }

  private:
    static constexpr int kCellOfA = 4, kCellOfE = 5;
    static constexpr double kPlacedSize = 20;

    // The grid position of a letter: 0 in its slot, else the cell it sits in.
    static int& pos(Room& r, const std::string& letter) { return r.counter("pos of " + letter); }

    // The selected letter goes into the cell under the finger, or back to its slot when the
    // touch is in no cell; then the grid is judged.
    static void placeLetters(Room& r) {
        for (const char* letter : {"charA", "charE"}) {
            if (!r.isSelected(letter))
                continue;
            if (int cell = cellAt(level58art::getGrid(), r.touchPoint())) {
                r.setHighlight(letter, false); // it stays selected
                r.putAt(letter, level58art::getGrid()[cell - 1].centre, kPlacedSize, kPlacedSize);
                pos(r, letter) = cell;
            } else {
                pos(r, letter) = 0;
                r.putInSlot(letter);
            }
            break;
        }
        if (pos(r, "charA") == kCellOfA && pos(r, "charE") == kCellOfE) {
            sfx::playTouchSound();
            r.setVisible("b", false);
            r.setVisible("c", true);
        } else if (pos(r, "charA") != 0 && pos(r, "charE") != 0) {
            // A wrong second letter sends both back.
            for (const char* letter : {"charA", "charE"}) {
                pos(r, letter) = 0;
                r.putInSlot(letter);
                r.setHighlight(letter, false);
            }
        }
    }
};

REGISTER_ROOM(58, Level58);

} // namespace game
