// Room 69, by a swimming pool: a towel and spirit joined by selecting them in turn; the
// prepared towel opens the next view and, while held, a panel that spells a word after a fixed
// first letter.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level69art {

using namespace room;

NamedViews getMainRoom() {
    return views(69, {{"swimming-pool-1", "swimming-pool-1.jpg"},
                      {"swimming-pool-2", "swimming-pool-2.jpg"},
                      {"swimming-pool-3", "swimming-pool-3.jpg"},
                      {"swimming-pool-4", "swimming-pool-4.jpg"}});
}

NamedViews getDoorOpen() {
    return views(69, {{"swimming-pool-5", "swimming-pool-5.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"towel", "towel.png", 1, 40, 40, ItemKind::Piece},
            {"spirit", "spirit.png", 2, 40, 40, ItemKind::Piece}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    p.group->insert(fixedText("F", 75, 205));
    for (double x : {115, 155, 195, 235})
        p.addTile(symbolTile(x, 205, letterList()));
    p.check = checkButton();
    p.puzzle.solution = {{1, 13}, {2, 2}, {3, 20}, {4, 9}};
    p.puzzle.flag = puzzleFlagName(69);
    return p;
}

} // namespace game::level69art

namespace game {

using namespace room;

class Level69 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level69() : Room(69) {}

    std::vector<Clue> clues() const override {
        // A sign by the pool: a camera whose flash is crossed out. The panel opens from a
        // housing on the next view's wall (the towel, still held, is what lets it open).
        return {at(thing("swimming-pool-3.jpg", "flash"), {30, 110, 70, 70}),
                withPlace(writing("swimming-pool-4.jpg", {}), {{255, 128, 60, 68}, "panel", {}})};
    }

  protected:
    void build() override {
        addViews(level69art::getMainRoom());
        addViews(level69art::getDoorOpen());
        auto puzzle = level69art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addHomeKey();
        addBriefcase(level69art::getBriefcase());
    }

    int pieceThreshold() const override { return 2; }
    std::string keptDeadEnds() const override {
        return "after the back key a piece count past 2 never joins the spirit to the towel again";
    }

    // The spirit goes into the towel: it leaves the bar, keeping its selection.
    void onPiecesJoined() override { useUpItem("spirit"); }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "swimming-pool-1", zone(225, 285, 200, 270), {}, sound, {hide("swimming-pool-1"), show("swimming-pool-2"), showItem("towel")}},
            {2, "swimming-pool-2", zone(250, 320, 250, 330), {}, sound, {showItem("spirit"), hide("swimming-pool-2"), show("swimming-pool-3")}},
            {3, "swimming-pool-3", zone(150, 285, 200, 320), {selected("towel"), hidden("spirit")}, sound, {hide("swimming-pool-3"), show("swimming-pool-4"), useUp("towel")}},
            {4, "swimming-pool-4", zone(250, 320, 125, 200), {selected("towel")}, sound, {openPanel()}},
            // View 4 stays shown beneath the exit view.
            {5, "check", anywhere, {flagTrue()}, sound, {closePanel(), show("swimming-pool-5")}},
            {6, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {7, "swimming-pool-5", zone(100, 235, 70, 270), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The panel and its check button stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"swimming-pool-1", "swimming-pool-2", "swimming-pool-3", "swimming-pool-4",
                "swimming-pool-5"};
    }
};

REGISTER_ROOM(69, Level69);

} // namespace game
