// Room 68: a laptop charger opens the way to the view with a six-letter panel.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level68art {

using namespace room;

// Things the wall's row of pictures may show for a letter, used in turn where it repeats.
inline const std::map<std::string, std::vector<std::string>> kPicturesByLetter = {
    {"R", {"rabbit"}},   {"E", {"egg"}},   {"M", {"moon", "mouse"}},
    {"U", {"umbrella"}}, {"S", {"snake"}},
};

NamedViews getMainRoom() {
    return views(68, {{"a", "room_68_a.jpg"},
                      {"b", "room_68_b.jpg"},
                      {"c", "room_68_c.jpg"},
                      {"d", "room_68_d.jpg"},
                      {"e", "room_68_e.jpg"}});
}

NamedViews getDoorOpen() {
    return views(68, {{"f", "room_68_f.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"charger", "laptop_charger.png", 1}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {65, 105, 145, 185, 225, 265})
        p.addTile(symbolTile(x, 220, letterList()));
    p.check = checkButton();
    p.puzzle.solution = {{1, 19}, {2, 6}, {3, 14}, {4, 14}, {5, 22}, {6, 20}};
    p.puzzle.flag = puzzleFlagName(68);
    return p;
}

} // namespace game::level68art

namespace game {

using namespace room;

class Level68 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level68() : Room(68) {}

    // A row of pictures on the wall before the panel, with an arrow pointing left: their first
    // letters, read from the right, are the word to enter.
    std::vector<Clue> clues() const override {
        std::vector<std::string> letters = solutionEntries(letterList(), puzzle());
        std::reverse(letters.begin(), letters.end());
        std::map<std::string, std::vector<std::string>> unused = level68art::kPicturesByLetter;
        std::vector<std::string> row;
        for (auto& letter : letters) {
            auto& things = unused.at(letter);
            row.push_back(things.front());
            things.erase(things.begin());
        }
        Clue c = pictures("room_68_d.jpg", row);
        c.backwards = true;
        return {c};
    }

  protected:
    void build() override {
        addViews(level68art::getMainRoom());
        addViews(level68art::getDoorOpen());
        auto puzzle = level68art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level68art::getBriefcase());
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(15, 80, 175, 250), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(20, 80, 180, 250), {}, sound, {showItem("charger"), hide("b"), show("c")}},
            {3, "c", zone(10, 90, 130, 190), {selected("charger")}, sound, {hide("c"), show("d"), useUp("charger")}},
            {4, "d", zone(0, 85, 130, 190), {}, sound, {hide("d"), show("e")}},
            {5, "e", zone(235, 300, 120, 180), {}, sound, {openPanel()}},
            {6, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("e"), show("f")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "f", zone(100, 245, 70, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(68, Level68);

} // namespace game
