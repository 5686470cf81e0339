// Room 86: an office where each touch low on the picture moves a highlight on to the next of
// six spots, and a spot higher up brings in the number pad whose code opens the door.

#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/utility.h"
#include "rooms/framework/views.h"

// The room's pictures: factories that build fresh objects on every call.
namespace game::level86art {

using namespace room;

NamedViews getMainRoom() {
    return views(86, {{"ofc-1 copy", "ofc-1 copy.jpg"}});
}

NamedViews getDoorOpen() {
    return views(86, {{"ofc-2", "ofc-2.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {};
}

// Circles of radius 20 filled with image2.png blended with itself by exclusion.
std::vector<eng::NodePtr> getHighlightSpots() {
    const eng::Point centres[] = {{277, 259}, {157, 275}, {54, 303},
                                  {25, 252},  {97, 289},  {220, 305}};
    std::vector<eng::NodePtr> spots;
    for (auto c : centres) {
        auto n = eng::newCircle(c.x, c.y, 20);
        n->pictureFill =
            eng::PictureFill{"assets/rooms/room86/image2.png", "", eng::Blend::Exclusion};
        n->visible = false;
        spots.push_back(n);
    }
    return spots;
}

} // namespace game::level86art

namespace game {

using namespace room;

class Level86 : public Room {
  public:
    Level86() : Room(86) {}

    std::vector<Clue> clues() const override {
        // Two dice on the office floor, left to right, show the pad's code.
        // The wandering highlight is a soft light, not a picture of its own.
        return {at(counts("ofc-1 copy.jpg", "die", digitsOf(padCode())), {18, 322, 80, 34}),
                thing("image2.png", "glow")};
    }

  protected:
    void build() override {
        addViews(level86art::getMainRoom());
        addViews(level86art::getDoorOpen());
        // The spots lie above the exit view.
        auto spots = level86art::getHighlightSpots();
        for (std::size_t k = 0; k < spots.size(); ++k)
            add(spot(static_cast<int>(k) + 1), spots[k]);
        addHomeKey();
        // The pad lies above the home button and below the inventory bar.
        addNumPad(*this, "16");
        addBriefcase(level86art::getBriefcase());
        counter(kStep) = 0;
    }

    std::vector<Row> rows() override {
        const Where lowerBand = zone(0, 320, 200, 420);
        std::vector<Row> table;
        // The highlight cycle: at step s it moves from the spot shown last to the next one.
        for (int s = 0; s < kSpots; ++s) {
            const int from = s == 0 ? kSpots : s, to = s + 1;
            table.push_back({s + 1,
                             kMain,
                             lowerBand,
                             {counterIs(kStep, s)},
                             sound,
                             {hide(spot(from)), show(spot(to)), setCounter(kStep, to % kSpots)}});
        }
        table.push_back({7, kMain, zone(220, 285, 135, 190), {}, sound, {slideNumPad()}});
        // Row 8, the pad's Enter with "16", shows the exit view through exitPicture.
        // Any touch on the exit view hides the main view and spot 6; one on the door also
        // advances.
        const std::vector<Effect> uncover = {hide(kMain), hide(spot(kSpots))};
        std::vector<Effect> leave = uncover;
        leave.push_back(advance());
        table.push_back({9, kExit, zone(135, 225, 70, 250), {}, silent, leave});
        table.push_back({9, kExit, anywhere, {}, silent, uncover});
        return table;
    }

    // The spots and the number pad stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {kMain, kExit}; }

    std::string exitPicture() override { return kExit; }

  private:
    static constexpr const char* kMain = "ofc-1 copy";
    static constexpr const char* kExit = "ofc-2";
    static constexpr const char* kStep = "step";
    static constexpr int kSpots = 6;

    static std::string spot(int k) { return "spot" + std::to_string(k); }
};

REGISTER_ROOM(86, Level86);

} // namespace game
