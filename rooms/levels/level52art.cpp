/*
 * Builds the pieces of room 52 afresh on each call: views, three card items, their close-ups and
 * the digit panel. Items and close-ups take their pictures from one shared array.
 */
#include "rooms/levels/level52art.h"

#include "game/globals.h"

#include <array>

namespace game::level52art {

using namespace room;

namespace {
// Card k uses entry k - 1, so the order here ties each item to its close-up.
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
    p.group->insert(textpad(320, 225, 160, 220));
    p.addTile(symbolTile(140, 220, digitList()));
    p.addTile(symbolTile(180, 220, digitList()));
    // The caption has no handler, so it takes no taps.
    auto caption = eng::newText("Black + Black - Red", 165, 170, 26);
    caption->fill = kWhite;
    p.group->insert(caption);
    p.check = checkButton(160, 270);
    p.puzzle.solution = {{1, 3}, {2, 7}};
    p.puzzle.flag = puzzleFlagName(52);
    return p;
}

// Takes 1 to 3; other numbers make at() throw std::out_of_range. The centre is at y 360 - 170 =
// 190, which puts the top edge at y 20.
eng::NodePtr getCardZoom(int card) {
    // 278x340 with its bottom edge at y 360, centred on x 160.
    auto n = eng::newImage("assets/rooms/room52/" + std::string(kCards.at(card - 1)), 278, 340, 160,
                           360 - 340 / 2.0);
    n->visible = false;
    return n;
}

} // namespace game::level52art
