// Room 98: a chain of views with a paper and a bone whose close-ups carry the code, a hammer
// that opens the way on, a panel of three letters and two digits, and a key for the door.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

#include <algorithm>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level98art {

using namespace room;

NamedViews getMainRoom() {
    return views(98, {{"a", "room_98_a.jpg"},
                      {"b", "room_98_b.jpg"},
                      {"c", "room_98_c.jpg"},
                      {"d", "room_98_d.jpg"},
                      {"e", "room_98_e.jpg"},
                      {"f", "room_98_f.jpg"},
                      {"g", "room_98_g.jpg"},
                      {"h", "room_98_h.jpg"},
                      {"i", "room_98_i.jpg"}});
}

NamedViews getDoorOpen() {
    return views(98, {{"j", "room_98_j.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"paper", "paper.png", 1},
            {"hammer", "hammer.png", 3},
            {"bone", "bone.png", 2},
            {"key", "key.png", 3}};
}

eng::NodePtr getPaperZoom() {
    return closeUp(98, "paper.png", 300, 200);
}
eng::NodePtr getBoneZoom() {
    return closeUp(98, "bone.png", 300, 250);
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    for (double x : {110, 160, 210})
        p.addTile(symbolTile(x, 170, letterList()));
    for (double x : {140, 180})
        p.addTile(symbolTile(x, 220, digitList()));
    p.check = checkButton();
    p.puzzle.solution = {{1, 19}, {2, 10}, {3, 17}, {4, 4}, {5, 6}};
    p.puzzle.flag = puzzleFlagName(98);
    return p;
}

} // namespace game::level98art

namespace game {

using namespace room;

class Level98 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level98() : Room(98) {}

    std::vector<Clue> clues() const override {
        // The digits (tiles 4 and 5) as two heaps of bones, one per digit.
        std::vector<int> heaps;
        for (std::size_t k = 3; k < puzzle().solution.size(); ++k)
            heaps.push_back(
                std::stoi(digitList().at(static_cast<std::size_t>(puzzle().solution[k].pos - 1))));
        return {thing("paper.png", "gravestone"), counts("bone.png", "bone", heaps),
                withPlace(writing("room_98_g.jpg", {}), {{250, 220, 50, 50}, "panel", {}})};
    }

  protected:
    void build() override {
        addViews(level98art::getMainRoom());
        auto puzzle = level98art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addViews(level98art::getDoorOpen());
        addHomeKey();
        // The bar holds the items in this order, bottom to top.
        const auto items = level98art::getBriefcase();
        addBar();
        for (const char* name : {"paper", "bone", "hammer", "key"})
            addItem(*std::find_if(items.begin(), items.end(),
                                  [&](const ItemSpec& i) { return i.name == name; }));
        // The close-ups lie above everything, the bar included.
        add("paperZoom", level98art::getPaperZoom());
        add("boneZoom", level98art::getBoneZoom());
        closeUpOf("paper", "paperZoom");
        closeUpOf("bone", "boneZoom");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(85, 200, 255, 310), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(90, 140, 255, 300), {}, sound, {hide("b"), show("c"), showItem("paper")}},
            {3, "c", zone(0, 90, 300, 400), {}, sound, {hide("c"), show("d")}},
            {4, "d", zone(15, 75, 285, 340), {}, sound, {hide("d"), show("e"), showItem("hammer")}},
            {5, "e", zone(0, 100, 190, 270), {selected("hammer")}, sound, {hide("e"), show("f"), useUp("hammer")}},
            {6, "f", zone(30, 60, 165, 240), {}, sound, {hide("f"), show("g"), showItem("bone")}},
            {7, "g", zone(250, 300, 220, 270), {}, sound, {openPanel()}},
            {8, "check", anywhere, {flagTrue()}, sound, {hide("g"), closePanel(), show("h")}},
            {9, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {10, "h", zone(240, 310, 290, 340), {}, sound, {hide("h"), show("i"), showItem("key")}},
            {11, "i", zone(90, 240, 75, 270), {selected("key")}, sound, {useUp("key"), hide("i"), show("j")}},
            {12, "j", zone(125, 200, 75, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The close-ups stay up on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "panel", "check", "j"};
    }
};

REGISTER_ROOM(98, Level98);

} // namespace game
