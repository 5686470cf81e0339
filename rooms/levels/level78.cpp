// Room 78: a chisel used on the way into view b, a book that can be read large while selected,
// and a wrench that opens view g and, still selected after that use, slides in the number pad
// there; the right code opens the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/utility.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level78art {

using namespace room;

NamedViews getMainRoom() {
    return views(78, {{"a", "room_78_a.jpg"},
                      {"b", "room_78_b.jpg"},
                      {"c", "room_78_c.jpg"},
                      {"d", "room_78_d.jpg"},
                      {"e", "room_78_e.jpg"},
                      {"f", "room_78_f.jpg"},
                      {"g", "room_78_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(78, {{"h", "room_78_h.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"chisel", "chisel.png", 1}, {"book", "book.png", 1}, {"wrench", "wrench.png", 2}};
}

eng::NodePtr getBookZoom() {
    return closeUp(78, "book.png", 300, 200);
}

} // namespace game::level78art

namespace game {

using namespace room;

class Level78 : public Room {
  public:
    Level78() : Room(78) {}

    std::vector<Clue> clues() const override {
        // The book's page shows as many candles as the code says.
        return {counts("book.png", "candle", {std::stoi(padCode())})};
    }

  protected:
    void build() override {
        addViews(level78art::getMainRoom());
        addViews(level78art::getDoorOpen());
        addHomeKey();
        addBriefcase(level78art::getBriefcase());
        addNumPad(*this, "3");
        // The book's close-up lies above everything, the number pad included. It is the book's
        // second handler: shown with a touch sound of its own when the book gets selected.
        add("bookZoom", level78art::getBookZoom());
        closeUpOf("book", "bookZoom");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(125, 210, 300, 340), {}, sound, {hide("a"), show("b"), showItem("chisel")}},
            {2, "b", zone(235, 300, 220, 275), {selected("chisel")}, sound, {hide("b"), show("c"), useUp("chisel")}},
            {3, "c", zone(250, 320, 265, 330), {}, sound, {hide("c"), show("d"), showItem("book")}},
            {4, "d", zone(0, 70, 180, 285), {}, sound, {hide("d"), show("e")}},
            {5, "e", zone(0, 70, 190, 260), {}, sound, {hide("e"), show("f"), showItem("wrench")}},
            {6, "f", zone(0, 75, 85, 175), {selected("wrench")}, sound, {hide("f"), show("g"), useUp("wrench")}},
            // The wrench used up by row 6 still counts as selected until another item is.
            {7, "g", zone(240, 300, 120, 165), {selected("wrench")}, sound, {slideNumPad()}},
            // Row 8, the pad's Enter with "3", shows h through exitPicture.
            {9, "h", zone(100, 220, 75, 250), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The number pad and the book's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h"};
    }

    std::string exitPicture() override { return "h"; }
};

REGISTER_ROOM(78, Level78);

} // namespace game
