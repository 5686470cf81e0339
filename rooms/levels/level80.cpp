// Room 80: a walk through twelve pictures with small hot spots. Two chickens, a knife and a key
// are handed out; only the second chicken and the knife are ever asked for, and the last
// picture is the open door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level80art {

using namespace room;

NamedViews getMainRoom() {
    return views(80, {{"a", "room_80_a.jpg"},
                      {"b", "room_80_b.jpg"},
                      {"c", "room_80_c.jpg"},
                      {"d", "room_80_d.jpg"},
                      {"f", "room_80_f.jpg"},
                      {"g", "room_80_g.jpg"},
                      {"h", "room_80_h.jpg"},
                      {"i", "room_80_i.jpg"},
                      {"j", "room_80_j.jpg"},
                      {"k", "room_80_k.jpg"},
                      {"l", "room_80_l.jpg"}});
}

NamedViews getDoorOpen() {
    return views(80, {{"m", "room_80_m.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"chicken1", "chicken (1).png", 1, 40, 30},
            {"chicken2", "chicken (2).png", 2, 40, 30},
            {"key", "key.png", 3, 40, 20},
            {"knife", "knife.png", 4, 30, 40}};
}

} // namespace game::level80art

namespace game {

using namespace room;

class Level80 : public Room {
  public:
    Level80() : Room(80) {}

    // The door stands right of the table that views h and j use, on every view alike.
    std::vector<Clue> clues() const override {
        std::vector<Clue> out;
        for (const char* v : {"a", "b", "c", "d", "f", "g", "h", "i", "j", "k", "l", "m"})
            out.push_back(
                withDoor(writing(std::string("room_80_") + v + ".jpg", {}), {170, 120, 60, 152}));
        return out;
    }

  protected:
    // The inventory bar lies beneath the views here (they end at y 360, above it).
    void build() override {
        addBriefcase(level80art::getBriefcase());
        addViews(level80art::getMainRoom());
        addViews(level80art::getDoorOpen());
        addHomeKey();
    }

    std::vector<Row> rows() override {
        // Views d and f, and views h and j, share a zone: one touch moves one view only.
        const Where lamp = zone(270, 280, 100, 115);
        const Where table = zone(100, 175, 200, 300);
        const Where shelf = zone(250, 300, 175, 215);
        // clang-format off
        return {
            {1, "a", zone(0, 75, 100, 275), {}, sound, {hide("a"), show("b")}},
            {2, "b", zone(25, 60, 175, 200), {}, sound, {hide("b"), show("c"), showItem("chicken2")}},
            {3, "c", shelf, {selected("chicken2")}, sound, {hide("c"), show("d"), useUp("chicken2")}},
            {4, "d", lamp, {}, sound, {hide("d"), show("f")}},
            {5, "f", lamp, {}, sound, {hide("f"), show("g")}},
            {6, "g", shelf, {}, sound, {hide("g"), show("h"), showItem("chicken1")}},
            // chicken1 is taken back whether it is selected or not.
            {7, "h", table, {}, sound, {hide("h"), show("i"), useUp("chicken1")}},
            {8, "i", zone(175, 220, 245, 275), {}, sound, {hide("i"), show("j"), showItem("knife")}},
            // The knife stays in the bar.
            {9, "j", table, {selected("knife")}, sound, {hide("j"), show("k")}},
            // The key opens nothing.
            {10, "k", zone(140, 160, 250, 270), {}, sound, {hide("k"), show("l"), showItem("key")}},
            {11, "l", zone(100, 220, 100, 250), {}, sound, {hide("l"), show("m")}},
            {12, "m", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", "b", "c", "d", "f", "g", "h", "i", "j", "k", "l", "m"};
    }
};

REGISTER_ROOM(80, Level80);

} // namespace game
