// Room 85: a price tag (read large while selected) and a hammer that uncovers a clock. Taps on
// the clock face turn its hands; with the time the tag names, the door in view h opens.

#include "game/globals.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/views.h"

#include <cmath>

// The room's pictures: factories that build fresh objects on every call.
namespace game::level85art {

using namespace room;

// The clock's two hands, hidden until the clock is found: the hour hand beneath the minute
// hand, both pointing straight up from the clock's centre.
struct ClockHands {
    eng::NodePtr group;
    eng::NodePtr hour;
    eng::NodePtr minute;
};
// The point the hands turn about: the clock's centre.
inline constexpr eng::Point kClockCentre{209, 106};

namespace {

// A hand drawn from the clock's centre straight up; it turns about that centre.
eng::NodePtr hand(double length, eng::Color colour) {
    auto n = eng::newLine(kClockCentre.x, kClockCentre.y, kClockCentre.x, kClockCentre.y - length);
    n->fill = colour;
    n->stroke = colour;
    n->strokeWidth = 3;
    return n;
}
} // namespace

NamedViews getMainRoom() {
    return views(85, {{"a", "room 85_a.jpg"},
                      {"b", "room 85_b.jpg"},
                      {"e", "room 85_e.jpg"},
                      {"f", "room 85_f.jpg"},
                      {"h", "room 85_h.jpg"}});
}

NamedViews getDoorOpen() {
    return views(85, {{"i", "room 85_i.jpg"}});
}

std::vector<ItemSpec> getBriefcase() {
    return {{"priceTag", "Price tag.png", 1}, {"hammer", "Hammer.png", 2}};
}

eng::NodePtr getPriceTagZoom() {
    return closeUp(85, "Price tag.png", 300, 200);
}

ClockHands getClockHands() {
    ClockHands c;
    c.group = eng::newGroup();
    c.group->visible = false;
    c.hour = hand(14, {1, 0, 0});
    c.minute = hand(20, {0, 0, 0});
    c.group->insert(c.hour);
    c.group->insert(c.minute);
    return c;
}

eng::NodePtr getClockTapTarget() {
    auto n = eng::newRect(200, 80, 220, 120);
    n->fill = {1, 1, 1};
    n->alpha = 0.01;
    return n;
}

} // namespace game::level85art

namespace game {

using namespace room;

class Level85 : public Room {
  public:
    static constexpr int kPuzzles = 1;

    Level85() : Room(85) {}

    std::vector<Clue> clues() const override {
        // The tag shows the time the door wants, as the room's hands stand at it: both at
        // the solved position (the hour hand on the hour, the minute hand five minutes a step).
        const int hour = kSolvedPos - 1, minute = (kSolvedPos - 1) * 60 / kPositions;
        std::vector<Clue> out = {clockFace("Price tag.png", {hour, minute})};
        // The clock's face hangs at the hands' pivot on every view, as the hands stay shown
        // over any of them; on f, planks nailed over it wait for the hammer.
        using level85art::kClockCentre;
        const ClueBox face{kClockCentre.x - 28, kClockCentre.y - 28, 56, 56};
        for (const char* view :
             {"room 85_a.jpg", "room 85_b.jpg", "room 85_e.jpg", "room 85_h.jpg", "room 85_i.jpg"})
            out.push_back(at(clockFace(view, {}), face));
        out.push_back(withPlace(at(clockFace("room 85_f.jpg", {}), face),
                                {{175, 75, 70, 65}, "nailed board", {}}));
        return out;
    }

  protected:
    void build() override {
        addViews(level85art::getMainRoom());
        addViews(level85art::getDoorOpen());
        auto hands = level85art::getClockHands();
        add("clockHands", hands.group);
        name("hourHand", hands.hour);
        name("minuteHand", hands.minute);
        addHomeKey();
        addBriefcase(level85art::getBriefcase());
        add("priceTagZoom", level85art::getPriceTagZoom());
        closeUpOf("priceTag", "priceTagZoom");
        // Above everything, over every view from the start, whether the hands show or not.
        add("clockFace", level85art::getClockTapTarget());
        onTapOf("clockFace", [](Room& r, eng::Point p) { turnClock(r, p); });
        Puzzle clock;
        clock.flag = puzzleFlagName(85);
        clock.solved = [](Room& r) {
            return r.counter(kMinutePos) == kSolvedPos && r.counter(kHourPos) == kSolvedPos;
        };
        addPuzzle(clock);
        counter(kMinutePos) = 1;
        counter(kHourPos) = 1;
        counter(kTurns) = 0;
    }

    std::vector<Row> rows() override {
        // clang-format off
        return {
            {1, "a", zone(15, 80, 175, 250), {}, sound, {hide("a"), show("b"), showItem("priceTag")}},
            {2, "b", zone(175, 270, 245, 340), {}, sound, {hide("b"), show("e")}},
            {3, "e", zone(200, 275, 250, 310), {}, sound, {hide("e"), show("f"), showItem("hammer")}},
            // The same tap turns the hands once as the clock is shown.
            {4, "f", zone(175, 245, 75, 140), {selected("hammer")}, sound, {hide("f"), show("h"), useUp("hammer"), show("clockHands")}},
            {5, "h", zone(65, 155, 75, 300), {flagTrue()}, sound, {hide("h"), show("i")}},
            {6, "i", zone(70, 125, 75, 300), {}, sound, {advance()}},
        };
        // clang-format on
    }

    // The clock's hands stay as they are on the back key.
    std::vector<std::string> resetSet() override { return {"a", "b", "e", "f", "h", "i"}; }

  public:
    std::vector<Zone> deviceAreas() const override { return {kCountedArea}; }

  private:
    static constexpr const char* kMinutePos = "minute hand";
    static constexpr const char* kHourPos = "hour hand";
    static constexpr const char* kTurns = "turns";
    static constexpr int kPositions = 12;
    static constexpr int kSolvedPos = 9; // 240 degrees from the top
    static constexpr double kStep = 30;
    static constexpr Zone kCountedArea{170, 240, 75, 140};

    // One step clockwise of a hand: 30 degrees on, its position one on (12 wraps to 1).
    static void stepHand(Room& r, const char* hand, const char* node) {
        int& pos = r.counter(hand);
        pos = pos % kPositions + 1;
        r.get(node).rotation = std::fmod((pos - 1) * kStep, 360.0);
    }

    // A tap on the clock face: taps in the counted area turn the minute hand, and every
    // twelfth counted tap after the first twelve also the hour hand. The flag is computed on
    // every tap, counted or not. Taps make no sound.
    static void turnClock(Room& r, eng::Point p) {
        if (kCountedArea.contains(p)) {
            stepHand(r, kMinutePos, "minuteHand");
            int& turns = r.counter(kTurns);
            turns += 1;
            if (turns > kPositions) {
                turns = 1;
                stepHand(r, kHourPos, "hourHand");
            }
        }
        r.recomputeFlag();
    }
};

REGISTER_ROOM(85, Level85);

} // namespace game
