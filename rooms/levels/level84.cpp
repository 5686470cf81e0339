// Room 84: a shirt that opens the way to the number pad; the right code lays view d over the
// pad's view, and from there a paper (read large while selected) and the key to the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/utility.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level84art {

using namespace room;

NamedViews getMainRoom() {
    return views(84, {{"a", "room84_a.jpg"},
                      {"b", "room84_b.jpg"},
                      {"c", "room84_c.jpg"},
                      {"d", "room84_d.jpg"},
                      {"e", "room84_e.jpg"},
                      {"f", "room84_f.jpg"},
                      {"g", "room84_g.jpg"}});
}

NamedViews getDoorOpen() {
    return views(84, {{"h", "room84_h.jpg"}});
}

// The key comes into slot 1 above the shirt, which is used up before it.
std::vector<ItemSpec> getBriefcase() {
    return {{"shirt", "shirt.png", 1}, {"Paper", "Paper.png", 2}, {"key", "key.png", 1}};
}

eng::NodePtr getPaperZoom() {
    return closeUp(84, "Paper.png", 300, 200);
}

} // namespace game::level84art

namespace game {

using namespace room;

class Level84 : public Room {
  public:
    Level84() : Room(84) {}

    std::vector<Clue> clues() const override {
        // The pad's code as apples in groups on view b, one group per digit; the paper
        // sketches where the key hangs: behind the curtain that stands in view e.
        return {counts("room84_b.jpg", "apple", digitsOf(padCode())),
                pictures("Paper.png", {"curtain", "key"}),
                withPlace(writing("room84_e.jpg", {}), {{250, 170, 60, 150}, "curtain", {}}),
                // Where the shirt goes: a puddle on the floor that wants wiping up.
                withPlace(writing("room84_b.jpg", {}), {{0, 240, 150, 110}, "puddle", {}})};
    }

  protected:
    void build() override {
        addViews(level84art::getMainRoom());
        // The pad lies above the views but below the exit view.
        addNumPad(*this, "86");
        addViews(level84art::getDoorOpen());
        addHomeKey();
        addBriefcase(level84art::getBriefcase());
        // The paper's close-up lies above everything; it comes with a touch sound of its own.
        add("paperZoom", level84art::getPaperZoom());
        closeUpOf("Paper", "paperZoom");
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(15, 150, 50, 135), {}, sound, {hide("a"), show("b"), showItem("shirt")}},
            {2, "b", zone(0, 150, 240, 350), {selected("shirt")}, sound, {hide("b"), show("c"), useUp("shirt")}},
            // View c is never hidden by the chain below, so this row stays live beneath d to h.
            {3, "c", zone(80, 135, 135, 180), {}, sound, {slideNumPad()}},
            // Row 4, the pad's Enter with "86", shows d over c through exitPicture.
            {5, "d", zone(70, 140, 130, 180), {}, sound, {hide("d"), show("e"), showItem("Paper")}},
            {6, "e", zone(250, 310, 170, 320), {}, sound, {hide("e"), show("f")}},
            {7, "f", zone(250, 310, 200, 250), {}, sound, {hide("f"), show("g"), showItem("key")}},
            {8, "g", zone(140, 250, 40, 155), {selected("key")}, sound, {hide("g"), show("h"), useUp("key")}},
            {9, "h", zone(165, 240, 50, 150), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The number pad and the paper's close-up stay as they are on the back key.
    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "e", "f", "g", "h"};
    }

    // The right code shows view d, not the door.
    std::string exitPicture() override { return "d"; }
};

REGISTER_ROOM(84, Level84);

} // namespace game
