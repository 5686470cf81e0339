// Room 97: four small spots on the one picture light up and go dark again when touched; with
// the fourth alone lit, a touch on the door opens it, silently.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level97art {

using namespace room;

NamedViews getMainRoom() {
    return views(97, {{"a", "room_97_a.jpg"}});
}

NamedViews getDoorOpen() {
    return views(97, {{"b", "room_97_b.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

std::vector<eng::NodePtr> getHighlight() {
    struct Spot {
        double x, y, w, h;
    };
    const Spot spots[] = {
        {155, 11, 60, 20}, {40, 190, 45, 20}, {65, 310, 55, 20}, {155, 335, 40, 30}};
    std::vector<eng::NodePtr> out;
    for (auto& s : spots) {
        // A light: the picture laid over itself by overlay blending.
        auto n = eng::newRect(s.x, s.y, s.w, s.h);
        n->pictureFill = eng::PictureFill{"assets/rooms/room97/pic1.png",
                                          "assets/rooms/room97/pic1.png", eng::Blend::Overlay};
        n->visible = false;
        out.push_back(n);
    }
    return out;
}

} // namespace game::level97art

namespace game {

using namespace room;

class Level97 : public Room {
  public:
    Level97() : Room(97) {}

    std::vector<Clue> clues() const override {
        // Beside the door, four lamps in a row with only the last one lit.
        Clue lamps = at(game::room::lamps("room_97_a.jpg", 1, 4, {0, 0, 0, 1}), {246, 150, 70, 24});
        lamps.places = {{{120, 0, 65, 30}, "1", {}},
                        {{15, 175, 55, 25}, "2", {}},
                        {{35, 295, 110, 35}, "3", {}},
                        {{130, 315, 50, 35}, "4", {}}};
        return {lamps, thing("pic1.png", "glow")};
    }

  protected:
    void build() override {
        // The home button lies beneath the pictures.
        addHomeKey();
        addViews(level97art::getMainRoom());
        addViews(level97art::getDoorOpen());
        auto lights = level97art::getHighlight();
        for (std::size_t k = 0; k < lights.size(); ++k)
            add(highlight(static_cast<int>(k) + 1), lights[k]);
        addBriefcase(level97art::getBriefcase());
    }

    std::vector<Row> rows() override {
        const Where spot1 = zone(120, 185, 0, 30), spot2 = zone(15, 70, 175, 200),
                    spot3 = zone(35, 145, 295, 330), spot4 = zone(130, 180, 315, 350);
        // clang-format off
        return {
            {1, "a", spot1, {hidden(highlight(1))}, sound, {show(highlight(1))}},
            {2, "a", spot1, {shown(highlight(1))}, sound, {hide(highlight(1))}},
            {3, "a", spot2, {hidden(highlight(2))}, sound, {show(highlight(2))}},
            {4, "a", spot2, {shown(highlight(2))}, sound, {hide(highlight(2))}},
            {5, "a", spot3, {hidden(highlight(3))}, sound, {show(highlight(3))}},
            {6, "a", spot3, {shown(highlight(3))}, sound, {hide(highlight(3))}},
            {7, "a", spot4, {hidden(highlight(4))}, sound, {show(highlight(4))}},
            {8, "a", spot4, {shown(highlight(4))}, sound, {hide(highlight(4))}},
            {9, "a", zone(80, 245, 75, 275), {hidden(highlight(1)), hidden(highlight(2)), hidden(highlight(3)), shown(highlight(4))}, silent, {hide(highlight(4)), hide("a"), show("b")}},
            {10, "b", zone(120, 210, 75, 275), {}, sound, {advance()}},
        };
        // clang-format on
    }

    std::vector<std::string> resetSet() override {
        return {"a", highlight(1), highlight(2), highlight(3), highlight(4), "b"};
    }

  private:
    static std::string highlight(int k) { return "highlight" + std::to_string(k); }
};

REGISTER_ROOM(97, Level97);

} // namespace game
