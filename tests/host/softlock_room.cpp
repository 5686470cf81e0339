// A fixture room with a deliberate soft-lock, for the solver's own test: its one key opens the
// door, but the drawer takes it too, and a key used up on the drawer is gone for good.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

namespace fixture {

using namespace game::room;

constexpr int kSoftLockRoom = 49;

class SoftLockRoom : public Room {
  public:
    SoftLockRoom() : Room(kSoftLockRoom) {}

  protected:
    void build() override {
        addViews(views(kSoftLockRoom, {{"a", "room_49_a.jpg"}}));
        addViews(views(kSoftLockRoom, {{"b", "room_49_b.jpg"}}));
        addHomeKey();
        addBriefcase({{"key", "key.png", 1}});
    }

    std::vector<Row> rows() override {
        return {
            {1,
             "a",
             zone(20, 100, 50, 150),
             {counterIs("found", 0)},
             sound,
             {showItem("key"), setCounter("found", 1)}},
            {2,
             "a",
             zone(200, 300, 50, 150),
             {selected("key")},
             sound,
             {useUpAndDeselect("key"), show("b")}},
            // The wrong place: the drawer keeps the key.
            {3, "a", zone(120, 180, 200, 300), {selected("key")}, sound, {useUpAndDeselect("key")}},
            {4, "b", zone(200, 300, 50, 150), {}, sound, {advance()}},
            // Dead data: the counter never reaches 2.
            {5, "a", zone(20, 100, 50, 150), {counterIs("found", 2)}, sound, {show("b")}},
        };
    }

    std::vector<std::string> resetSet() override { return {"a", "b"}; }
};

} // namespace fixture

REGISTER_ROOM(49, fixture::SoftLockRoom);
