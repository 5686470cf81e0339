// Room 52: three playing cards found low on the left, each shown large while selected, and a
// panel of two digit tiles under a caption. Which open door shows depends on whether the cards
// were taken before the panel was solved.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

#include <array>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level52art {

using namespace room;

namespace {
const std::array<const char*, 3> kCards = {"5_of_clubs.png", "10_of_diamonds.png",
                                           "10_of_hearts.png"};
} // namespace

NamedViews getMainRoom() {
    return views(52, {{"a", "room_52_a.jpg"}, {"b", "room_52_b.jpg"}});
}

NamedViews getDoorOpen() {
    return views(52, {{"c", "room_52_c.jpg"}, {"d", "room_52_d.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"card1", kCards[0], 1}, {"card2", kCards[1], 2}, {"card3", kCards[2], 3}};
}

Panel getPuzzle() {
    Panel p;
    p.group->insert(standardTextpad());
    p.addTile(symbolTile(140, 220, digitList()));
    p.addTile(symbolTile(180, 220, digitList()));
    // The caption has no handler, so it takes no taps.
    auto caption = eng::newText("Black + Black - Red", 165, 170, 26);
    caption->fill = kWhite;
    p.group->insert(caption);
    p.check = checkButton();
    p.puzzle.solution = {{1, 3}, {2, 7}};
    p.puzzle.flag = puzzleFlagName(52);
    return p;
}

eng::NodePtr getCardZoom(int card) {
    // 278x340 with its bottom edge at y 360, centred on x 160.
    return closeUp(52, kCards.at(card - 1), 278, 340, 160, 360 - 340 / 2.0);
}

} // namespace game::level52art

namespace game {

using namespace room;

class Level52 : public Room {
  public:
    static constexpr int kPuzzles = 1;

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
        // clang-format off
        return {
            {1, "a", panelSpot, {}, sound, {openPanel()}},
            {2, "a", zone(0, 100, 200, 270), {}, sound, {hide("a"), show("b"), showItem("card1"), showItem("card2"), showItem("card3")}},
            {3, "b", panelSpot, {}, sound, {openPanel()}},
            {4, "check", anywhere, {flagTrue(), hidden("card1")}, sound, {closePanel(), hide("a"), show("c")}},
            {5, "check", anywhere, {flagTrue(), shown("card1")}, sound, {closePanel(), hide("a"), show("d")}},
            {6, "check", anywhere, {flagFalse()}, silent, {closePanel()}},
            {7, closeUp(1), anywhere, {}, silent, hideCloseUps},
            {7, closeUp(2), anywhere, {}, silent, hideCloseUps},
            {7, closeUp(3), anywhere, {}, silent, hideCloseUps},
            {8, "c", door, {}, sound, {advance()}},
            {9, "d", door, {}, sound, {advance()}},
        };
        // clang-format on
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
