// Room 60: a chain of six views where a sack and then a watering can are found and used, and a
// three-tile colour panel on the last view opens the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level60art {

using namespace room;

// The panel's colours, in list order.
inline const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0},
                                                 {1, 1, 0}, {1, 1, 1}, {0, 1, 0}};

NamedViews getMainRoom() {
    return views(60, {{"a", "room_60_a.jpg"},
                      {"b", "room_60_b.jpg"},
                      {"c", "room_60_c.jpg"},
                      {"d", "room_60_d.jpg"},
                      {"e", "room_60_e.jpg"},
                      {"f", "room_60_f.jpg"}});
}

NamedViews getDoorOpen() {
    return views(60, {{"g", "room_60_g.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"sack", "sack.png", 1}, {"watercan", "watercan.png", 2}};
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    p.addTile(colourTile(100, 180, colours));
    p.addTile(colourTile(165, 180, colours));
    p.addTile(colourTile(230, 180, colours));
    p.check = checkButton();
    p.puzzle.solution = {{1, 2}, {2, 6}, {3, 5}};
    p.puzzle.flag = puzzleFlagName(60);
    return p;
}

} // namespace game::level60art

namespace game {

using namespace room;

class Level60 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level60() : Room(60) {}

    std::vector<Clue> clues() const override {
        Clue flag = colours("room_60_e.jpg", solutionEntries(level60art::kColours, puzzle()));
        flag.stripes = true;
        return {flag};
    }

  protected:
    void build() override {
        addViews(level60art::getMainRoom());
        addViews(level60art::getDoorOpen());
        auto puzzle = level60art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level60art::getBriefcase());
    }

    std::vector<Row> rows() override {
        const Where plantSpot = zone(240, 320, 225, 275);
        // clang-format off
        return {
            {1, "a", zone(20, 70, 170, 275), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(20, 75, 190, 250), {}, sound, {hide("b"), show("c"), showItem("sack")}},
            {3, "c", plantSpot, {selected("sack")}, sound, {hide("c"), show("d"), useUp("sack")}},
            {4, "d", zone(30, 140, 250, 350), {}, sound, {hide("d"), show("e"), showItem("watercan")}},
            {5, "e", plantSpot, {selected("watercan")}, sound, {hide("e"), show("f"), useUp("watercan")}},
            {6, "f", zone(250, 320, 120, 175), {}, sound, {openPanel()}},
            {7, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("f"), show("g")}},
            {8, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {9, "g", zone(90, 250, 50, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f", "g"}; }
};

REGISTER_ROOM(60, Level60);

} // namespace game
