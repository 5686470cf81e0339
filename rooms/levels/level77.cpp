// Room 77: a fire extinguisher and a silver key found on entering views b and c. From then on
// each new view is laid over the ones before it without hiding them; the silver key, still
// selected after its first use, serves a second time to reveal the golden key, which opens the
// door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

#include <algorithm>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level77art {

using namespace room;

eng::NodePtr getMainRoom1(); // view a, the main view
eng::NodePtr getMainRoom2(); // view b
eng::NodePtr getMainRoom3(); // view c
eng::NodePtr getMainRoom4(); // view d
eng::NodePtr getMainRoom6(); // view f
eng::NodePtr getMainRoom7(); // view g
eng::NodePtr getMainRoom8(); // view h, the open door

namespace {
eng::NodePtr view(const std::string& file, bool visible) {
    auto n = viewPicture("assets/rooms/room77/" + file);
    n->visible = visible;
    return n;
}
} // namespace

eng::NodePtr getMainRoom1() {
    return view("room_77_a.jpg", true);
}
eng::NodePtr getMainRoom2() {
    return view("room_77_b.jpg", false);
}
eng::NodePtr getMainRoom3() {
    return view("room_77_c.jpg", false);
}
eng::NodePtr getMainRoom4() {
    return view("room_77_d.jpg", false);
}
eng::NodePtr getMainRoom6() {
    return view("room_77_f.jpg", false);
}
eng::NodePtr getMainRoom7() {
    return view("room_77_g.jpg", false);
}
eng::NodePtr getMainRoom8() {
    return view("room_77_h.jpg", false);
}

std::vector<ItemSpec> getBriefcase() {
    return {{"fireExtinguisher", "fire_estinguisher.png", 1},
            {"keySilver", "key_silver.png", 2},
            {"keyGolden", "key_gold.png", 3}};
}

} // namespace game::level77art

namespace game {

using namespace room;

class Level77 : public Room {
  public:
    Level77() : Room(77) {}

  protected:
    // The views b to h lie above the inventory bar (they end at y 360, above the bar).
    void build() override {
        using namespace level77art;
        addViews({{"a", getMainRoom1()}});
        addBar();
        auto items = getBriefcase();
        for (const char* name : {"keySilver", "keyGolden", "fireExtinguisher"})
            addItem(*std::find_if(items.begin(), items.end(),
                                  [name](const ItemSpec& i) { return i.name == name; }));
        addViews({{"b", getMainRoom2()},
                  {"c", getMainRoom3()},
                  {"d", getMainRoom4()},
                  {"f", getMainRoom6()},
                  {"g", getMainRoom7()},
                  {"h", getMainRoom8()}});
        addHomeKey();
    }

    // From row 3 on the views pile up, and every view of the pile under the finger takes the
    // touch: the silver key's spot of view d lies under f's, so one touch there can fire both.
    std::vector<Row> rows() override {
        const Where lock = zone(10, 60, 0, 50);
        // clang-format off
        return {
            {1, "a", zone(25, 60, 125, 180), {}, sound, {hide("a"), show("b"), showItem("fireExtinguisher")}},
            {2, "b", zone(40, 50, 150, 200), {}, sound, {hide("b"), show("c"), showItem("keySilver")}},
            {3, "c", zone(130, 175, 0, 50), {selected("fireExtinguisher")}, sound, {show("d"), useUp("fireExtinguisher")}},
            {4, "d", lock, {selected("keySilver")}, sound, {show("f"), useUp("keySilver")}},
            {5, "f", lock, {selected("keySilver")}, sound, {show("g"), showItem("keyGolden")}},
            {6, "g", zone(75, 250, 75, 270), {selected("keyGolden")}, sound, {show("h"), useUp("keyGolden")}},
            {7, "h", anywhere, {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "f", "g", "h"}; }
};

REGISTER_ROOM(77, Level77);

} // namespace game
