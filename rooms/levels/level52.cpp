// Room 52: three playing cards found low on the left, each shown large while selected, and a
// panel of two digit tiles under a caption. Which open door shows depends on whether the cards
// were taken before the panel was solved.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level52art.h"

namespace game {

using namespace room;

class Level52 : public Room {
  public:
    Level52() : Room(52) {}

    std::vector<Clue> clues() const override {
        return {writing("room_52_b.jpg", {"In this house", "hearts and diamonds are Black,",
                                          "clubs and spades are Red"})};
    }

  protected:
    void build() override {
        const NamedViews doors = level52art::getDoorOpen();
        addViews(level52art::getMainRoom());
        // Exit view d lies beneath the panel, exit view c above the close-ups.
        addViews(pickViews(doors, {"d"}));
        auto puzzle = level52art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        for (int k = 1; k <= 3; ++k)
            add(closeUp(k), level52art::getCardZoom(k));
        addViews(pickViews(doors, {"c"}));
        addHomeKey();
        addBriefcase(level52art::getBriefcase());
        // Selecting card k also shows close-up k; touching the selected card hides it first.
        for (int k = 1; k <= 3; ++k)
            closeUpWithSelection(card(k), closeUp(k));
    }

    std::vector<Row> rows() override {
        const Where panelSpot = zone(80, 250, 70, 250);
        const Where door = zone(90, 250, 70, 270);
        const std::vector<Effect> hideCloseUps = {hide(closeUp(1)), hide(closeUp(2)),
                                                  hide(closeUp(3))};
        return {
            {1, "a", panelSpot, {}, sound, {openPanel()}},
            {2,
             "a",
             zone(0, 100, 200, 270),
             {},
             sound,
             {hide("a"), show("b"), showItem("card1"), showItem("card2"), showItem("card3")}},
            {3, "b", panelSpot, {}, sound, {openPanel()}},
            {4,
             "check",
             anywhere,
             {flagTrue(), hidden("card1")},
             sound,
             {closePanel(), hide("a"), show("c")}},
            {5,
             "check",
             anywhere,
             {flagTrue(), shown("card1")},
             sound,
             {closePanel(), hide("a"), show("d")}},
            {6, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {7, closeUp(1), anywhere, {}, silent, hideCloseUps},
            {7, closeUp(2), anywhere, {}, silent, hideCloseUps},
            {7, closeUp(3), anywhere, {}, silent, hideCloseUps},
            {8, "c", door, {}, sound, {advance()}},
            {9, "d", door, {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "d", "panel", "check", closeUp(1), closeUp(2), closeUp(3), "c"};
    }

  private:
    static std::string card(int k) { return "card" + std::to_string(k); }
    static std::string closeUp(int k) { return "closeUp" + std::to_string(k); }
};

REGISTER_ROOM(52, Level52);

} // namespace game
