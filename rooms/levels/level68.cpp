// Room 68: a laptop charger opens the way to the view with a six-letter panel.

#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/levels/level68art.h"

#include <algorithm>
#include <map>

namespace game {

using namespace room;

class Level68 : public Room {
  public:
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
        return {
            {1, "a", zone(15, 80, 175, 250), {}, sound, {hide("a"), show("b")}},
            {2,
             "b",
             zone(20, 80, 180, 250),
             {},
             sound,
             {showItem("charger"), hide("b"), show("c")}},
            {3,
             "c",
             zone(10, 90, 130, 190),
             {selected("charger")},
             sound,
             {hide("c"), show("d"), useUp("charger")}},
            {4, "d", zone(0, 85, 130, 190), {}, sound, {hide("d"), show("e")}},
            {5, "e", zone(235, 300, 120, 180), {}, sound, {openPanel()}},
            {6, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("e"), show("f")}},
            {7, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {8, "f", zone(100, 245, 70, 270), {}, sound, {advance()}},
        };
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "e", "f"}; }
};

REGISTER_ROOM(68, Level68);

} // namespace game
