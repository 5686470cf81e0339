// Room 100, the last: a key chain, a golden key and a paper whose close-up carries the
// colours of a two-tile panel. Its open door leads back to the main menu and, unless the
// player has rated the game, asks for a rating on the way.

#include "engine/engine.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/scene_names.h"
#include "game/sfx.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/tiles.h"
#include "rooms/framework/views.h"

#include <algorithm>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level100art {

using namespace room;

// The colour tiles' list: black, red, orange, yellow, blue, green.
inline const std::vector<eng::Color> kColours = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0},
                                                 {1, 1, 0}, {0, 0, 1}, {0, 1, 0}};

NamedViews getMainRoom() {
    return views(100, {{"a", "room_100_a.jpg"},
                       {"b", "room_100_b.jpg"},
                       {"c", "room_100_c.jpg"},
                       {"d", "room_100_d.jpg"},
                       {"e", "room_100_e.jpg"},
                       {"f", "room_100_f.jpg"},
                       {"g", "room_100_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(100, {{"h", "room_100_h.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"key_chain", "key_chain.png", 1},
            {"key_gold", "key_gold.png", 1},
            {"Paper", "lit_them.png", 1}};
}

eng::NodePtr getPaperZoom() {
    return closeUp(100, "lit_them.png", 300, 200);
}

Panel getPuzzle() {
    const std::vector<eng::Color>& colours = kColours;
    Panel p;
    p.group->insert(textpad(300, 225, 165, 220));
    p.addTile(colourTile(120, 190, colours));
    p.addTile(colourTile(210, 190, colours));
    p.check = checkButton();
    p.puzzle.solution = {{1, 5}, {2, 6}};
    p.puzzle.flag = puzzleFlagName(100);
    return p;
}

} // namespace game::level100art

namespace game {

using namespace room;

namespace {

// The answers of the rating alert. The alert outlives the room, so nothing here refers to it.
void answerRating(int button) {
    if (button == 1) {
        eng::engine().openRating(globals().iOSAppId, globals().googlePlayPackageName);
        gamesettings()["ratedUsOnAppStore"] = "Yes";
        saveSettings();
    } else if (button == 2) {
        gamesettings()["ratedUsCount"] = 0;
        saveSettings();
    }
}

// Leaving the game's last room: no advance; the way leads to the main menu, with a request
// for a rating unless the player has already rated the game. The alert is not waited for.
void leaveLastRoom() {
    sfx::playTouchSound();
    if (ratedUsOnAppStore() != "Yes")
        eng::engine().showAlert("Rate our game", "Rate our game 5-stars for more levels! Thanks",
                                {"Sure", "No"}, answerRating);
    eng::engine().scenes().gotoScene(kMenuScene);
}

Effect leaveTheGame() {
    Effect e = run([](Room&) { leaveLastRoom(); });
    e.playsTouchSound = true;
    return e;
}

} // namespace

class Level100 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level100() : Room(100) {}

    std::vector<Clue> clues() const override {
        Clue flames =
            withText(colours("lit_them.png", solutionEntries(level100art::kColours, puzzle())),
                     {"Light them"});
        flames.things = {"candle"};
        // The way out of the last room, under a banner.
        return {flames, candlesOverThePanel(),
                withPlace(
                    writing("room_100_h.jpg", {}),
                    {{48, 4, 224, 46}, "banner", {"Congratulations!", "All fifty rooms escaped"}})};
    }

  protected:
    // Two unlit candles on the wall above the panel that lights them.
    static Clue candlesOverThePanel() {
        Clue c = writing("room_100_g.jpg", {});
        c.places = {{{246, 40, 34, 48}, "candle", {}}, {{280, 40, 34, 48}, "candle", {}}};
        return c;
    }

    void build() override {
        addViews(level100art::getMainRoom());
        auto puzzle = level100art::getPuzzle();
        addPanel(puzzle.group, puzzle.check);
        addPuzzle(puzzle.puzzle);
        addViews(level100art::getDoorOpen());
        addHomeKey();
        // The bar holds the items in this order, bottom to top.
        const auto items = level100art::getBriefcase();
        addBar();
        for (const char* name : {"key_chain", "Paper", "key_gold"})
            addItem(*std::find_if(items.begin(), items.end(),
                                  [&](const ItemSpec& i) { return i.name == name; }));
        // The paper's close-up lies above everything, the bar included.
        add("paperZoom", level100art::getPaperZoom());
        closeUpOf("Paper", "paperZoom");
    }

    std::vector<Row> rows() override {
        const Where rightWall = zone(250, 320, 130, 225);
        // clang-format off
        return {
            {1, "a", zone(140, 210, 275, 350), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(140, 210, 265, 310), {}, sound, {hide("b"), show("c"), showItem("key_chain")}},
            {3, "c", zone(15, 80, 130, 225), {selectedOrOpened("key_chain")}, sound, {hide("c"), show("d"), useUpOpening("key_chain")}},
            {4, "d", zone(20, 80, 140, 210), {}, sound, {hide("d"), show("e"), showItem("key_gold")}},
            {5, "e", rightWall, {selectedOrOpened("key_gold")}, sound, {hide("e"), show("f"), useUpOpening("key_gold")}},
            {6, "f", rightWall, {}, sound, {hide("f"), show("g"), showItem("Paper")}},
            {7, "g", zone(250, 310, 90, 145), {}, sound, {openPanel()}},
            {8, "check", anywhere, {flagTrue()}, sound, {closePanel(), hide("g"), show("h")}},
            {9, "check", anywhere, {flagFalse()}, sound, {closePanel()}},
            {10, "h", zone(100, 215, 75, 265), {}, sound, {leaveTheGame()}},
        };
        // clang-format on
    }

    // The panel, its check button and the paper's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h"};
    }
};

REGISTER_ROOM(100, Level100);

} // namespace game
