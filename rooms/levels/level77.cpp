// Room 77: a fire extinguisher and a silver key found on entering views b and c. From then on
// each new view is laid over the ones before it without hiding them; the silver key, still
// selected after its first use, serves a second time to reveal the golden key, which opens the
// door.

#include "rooms/framework/room_registry.h"
#include "rooms/levels/level77art.h"

#include <algorithm>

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
        return {
            {1,
             "a",
             zone(25, 60, 125, 180),
             {},
             sound,
             {hide("a"), show("b"), showItem("fireExtinguisher")}},
            {2,
             "b",
             zone(40, 50, 150, 200),
             {},
             sound,
             {hide("b"), show("c"), showItem("keySilver")}},
            {3,
             "c",
             zone(130, 175, 0, 50),
             {selected("fireExtinguisher")},
             sound,
             {show("d"), useUp("fireExtinguisher")}},
            {4, "d", lock, {selected("keySilver")}, sound, {show("f"), useUp("keySilver")}},
            {5, "f", lock, {selected("keySilver")}, sound, {show("g"), showItem("keyGolden")}},
            {6,
             "g",
             zone(75, 250, 75, 270),
             {selected("keyGolden")},
             sound,
             {show("h"), useUp("keyGolden")}},
            {7, "h", anywhere, {}, sound, {advance()}},
        };
    }

    std::vector<std::string> resetSet() override { return {"a", "b", "c", "d", "f", "g", "h"}; }
};

REGISTER_ROOM(77, Level77);

} // namespace game
