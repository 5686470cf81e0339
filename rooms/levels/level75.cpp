// Room 75: a walk through six views to a remote control, which opens view h and its letter
// panel; three tiles between the fixed letters P and R must spell the word.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level75art {

using namespace room;

NamedViews getMainRoom() {
    return views(75, {{"a", "room_75_a.jpg"},
                      {"b", "room_75_b.jpg"},
                      {"c", "room_75_c.jpg"},
                      {"d", "room_75_d.jpg"},
                      {"e", "room_75_e.jpg"},
                      {"f", "room_75_f.jpg"},
                      {"g", "room_75_g.jpg"},
                      {"h", "room_75_h.jpg"}});
}

NamedViews getDoorOpen() {
    return views(75, {{"i", "room_75_i.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"remote_control", "remote_control.png", 1}};
}

Panel getPuzzle() {
    constexpr double y = 205;
    Panel p;
    p.group->insert(standardTextpad());
    // Left to right: P, tiles 1 to 3, R.
    p.group->insert(fixedText("P", 75, y));
    for (double x : {115, 155, 195})
        p.addTile(symbolTile(x, y, letterList()));
    p.group->insert(fixedText("R", 235, y));
    p.check = checkButton();
    // P O W E R
    p.puzzle.solution = {{1, 16}, {2, 24}, {3, 6}};
    p.puzzle.flag = puzzleFlagName(75);
    return p;
}

} // namespace game::level75art

namespace game {

using namespace room;

class Level75 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level75() : Room(75) {}

    std::vector<Clue> clues() const override {
        // The television that the remote wakes shows the power symbol large on its screen.
        return {at(thing("room_75_h.jpg", "power"), {137, 14, 60, 56})};
    }

  protected:
    void build() override {
        addViews(level75art::getMainRoom());
        auto puzzle = level75art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addViews(level75art::getDoorOpen());
        addHomeKey();
        addBriefcase(level75art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // Views e and f share a zone: one touch moves one view only.
        const Where shelf = zone(125, 180, 275, 320);
        // clang-format off
        return {
            {1, "a", zone(260, 320, 160, 235), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(225, 275, 155, 220), {}, sound, {hide("b"), show("c")}},
            {3, "c", zone(0, 85, 150, 235), {}, sound, {hide("c"), show("d")}},
            {4, "d", zone(150, 210, 275, 320), {}, sound, {hide("d"), show("e")}},
            {5, "e", shelf, {}, sound, {hide("e"), show("f")}},
            {6, "f", shelf, {}, sound, {hide("f"), show("g"), showItem("remote_control")}},
            {7, "g", zone(125, 210, 10, 75), {selected("remote_control")}, sound, {hide("g"), show("h"), useUp("remote_control")}},
            {8, "h", zone(240, 285, 120, 165), {}, sound, {openPanel()}},
            {9, "check", anywhere, {flagTrue()}, sound, {hide("h"), closePanel(), show("i")}},
            {10, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {11, "i", zone(90, 240, 75, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "panel", "check", "i"};
    }
};

REGISTER_ROOM(75, Level75);

} // namespace game
