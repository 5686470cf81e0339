/*
 * Builds random player input as play-script commands, drawn from one seeded generator and fitted
 * to the game's current state. next() first hands out what is left of a queued gesture, then turns
 * to alertEvent while an alert is up and to sceneEvent otherwise. Both pick a kind of input by
 * comparing one unit() draw with rising thresholds, and take points from anyPoint or
 * pointOnReceiver. The draws share rng_, so adding, removing or reordering one shifts the later
 * ones for a given seed.
 */
#include "tests/reliability/storm/storm_events.h"

#include "rooms/framework/room.h"
#include "runner/state.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace storm {

runner::Command makeCommand(const std::string& name, std::vector<std::string> args) {
    runner::Command c;
    c.name = name;
    c.args = std::move(args);
    return c;
}

EventSource::EventSource(std::uint64_t seed, std::vector<std::string> scenes)
    : rng_(seed), scenes_(std::move(scenes)) {}

// An n of 1 or less gives 0 without using up a draw, which also keeps the remainder from dividing
// by zero.
int EventSource::below(int n) {
    return n <= 1 ? 0 : static_cast<int>(rng_() % unsigned(n));
}
bool EventSource::chance(double p) {
    return unit() < p;
}
double EventSource::unit() {
    // The top 53 bits are as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and 1.0 never comes out.
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

// Whole points mostly, sometimes a decimal, as a player's finger lands anywhere.
std::string EventSource::coord(double v) {
    std::ostringstream o;
    if (chance(0.8))
        o << std::lround(v);
    else
        o << std::round(v * 10) / 10;
    return o.str();
}

// Anywhere on the screen, now and then just outside the content area (letterbox bars).
eng::Point EventSource::anyPoint() {
    // x runs from -20 to 340 and y from -20 to 500, so about four in five of these points still
    // land inside a 320x480 content area.
    if (chance(0.05))
        return {unit() * 360 - 20, unit() * 520 - 20};
    return {unit() * eng::kContentW, unit() * eng::kContentH};
}

// In a room, now and then a point in a hot zone of one of its rows whose object is shown, so
// that rooms are played through (items found and used, panels opened, doors taken).
std::optional<eng::Point> EventSource::pointInRow(eng::Engine& e) {
    auto* room = dynamic_cast<game::room::Room*>(e.scenes().current());
    if (!room || !e.alerts().empty())
        return std::nullopt;
    std::vector<const game::room::Row*> live;
    // Rows that apply anywhere have no zone to aim at. The rows kept must have at least one, since
    // below(0) still gives index 0.
    for (auto& row : room->table())
        if (room->isShown(row.on) && !row.where.anywhere())
            live.push_back(&row);
    if (live.empty())
        return std::nullopt;
    const auto& zones = live[static_cast<std::size_t>(below(int(live.size())))]->where.zones;
    const auto& z = zones[static_cast<std::size_t>(below(int(zones.size())))];
    // Stays 5% clear of each edge: a zone from 100 to 200 gives 105 to 195, so rounding in coord
    // does not carry the point outside.
    return eng::Point{z.x1 + (0.05 + 0.9 * unit()) * (z.x2 - z.x1),
                      z.y1 + (0.05 + 0.9 * unit()) * (z.y2 - z.y1)};
}

// A point on something that reacts: an object with a handler, an alert button, the web pop-up.
eng::Point EventSource::pointOnReceiver(eng::Engine& e) {
    if (chance(0.5))
        if (auto p = pointInRow(e))
            return *p;
    std::vector<eng::Rect> targets;
    if (!e.alerts().empty()) {
        for (auto& b : e.alerts().back().buttonNodes)
            if (auto n = b.lock())
                if (auto r = n->contentBounds())
                    targets.push_back(*r);
    } else {
        for (auto& v : runner::visibleObjects(e))
            if (v.node->hasTouchHandlers() || v.node->hasTapHandlers())
                targets.push_back(v.bounds);
        if (e.webPopup())
            targets.push_back(e.webPopup()->rect);
    }
    if (targets.empty())
        return anyPoint();
    eng::Rect r = targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
    r.xmin = std::max(r.xmin, 0.0);
    r.ymin = std::max(r.ymin, 0.0);
    r.xmax = std::min(r.xmax, eng::kContentW);
    r.ymax = std::min(r.ymax, eng::kContentH);
    // A receiver wholly off the content turns inside out when clipped: with a width of 320,
    // 330..400 becomes 330..320. One that is partly off keeps its visible part.
    if (r.xmax < r.xmin || r.ymax < r.ymin)
        return anyPoint();
    return {r.xmin + unit() * (r.xmax - r.xmin), r.ymin + unit() * (r.ymax - r.ymin)};
}

// A finger that goes down, wanders in a few steps (or jumps), and lifts, or is left down.
void EventSource::queueGesture(eng::Engine& e) {
    eng::Point p = chance(0.6) ? pointOnReceiver(e) : anyPoint();
    queued_.push_back(makeCommand("press", {coord(p.x), coord(p.y)}));
    int steps = below(8);
    for (int i = 0; i < steps; ++i) {
        double reach = chance(0.5) ? 6 : 80;
        p.x += (unit() * 2 - 1) * reach;
        p.y += (unit() * 2 - 1) * reach;
        queued_.push_back(makeCommand("move", {coord(p.x), coord(p.y)}));
        if (chance(0.1))
            queued_.push_back(makeCommand("wait", {std::to_string(below(200))}));
    }
    // coord draws its rounding afresh, so the release may read 12 where the last move read 12.3,
    // though p has not changed.
    if (!chance(0.1)) // sometimes never lifted: the next press ends it
        queued_.push_back(makeCommand("release", {coord(p.x), coord(p.y)}));
}

// Needs an alert to be up. 45% of draws answer, 15% dismiss and 40% send ordinary input at the
// alert; without buttons the answers become dismissals, 60% in all.
runner::Command EventSource::alertEvent(eng::Engine& e) {
    const auto& buttons = e.alerts().back().buttons;
    double r = unit();
    if (r < 0.45 && !buttons.empty())
        return makeCommand("answer",
                           {buttons[static_cast<std::size_t>(below(int(buttons.size())))]});
    if (r < 0.6)
        return makeCommand("dismiss", {});
    return sceneEvent(e);
}

// The gap between neighbouring thresholds is the share of a kind: 0.5 passes 0.28 and 0.48 and
// gives a drag, which has 10%. With no scenes to go to, that 1% falls through to the last touch.
runner::Command EventSource::sceneEvent(eng::Engine& e) {
    double r = unit();
    if (r < 0.28) {
        eng::Point p = anyPoint();
        return makeCommand("touch", {coord(p.x), coord(p.y)});
    }
    if (r < 0.48) {
        eng::Point p = pointOnReceiver(e);
        return makeCommand("touch", {coord(p.x), coord(p.y)});
    }
    if (r < 0.58) {
        eng::Point a = chance(0.5) ? pointOnReceiver(e) : anyPoint();
        eng::Point b =
            chance(0.3) ? eng::Point{a.x + unit() * 16 - 8, a.y + unit() * 16 - 8} : anyPoint();
        return makeCommand("drag", {coord(a.x), coord(a.y), coord(b.x), coord(b.y)});
    }
    if (r < 0.66) {
        queueGesture(e);
        // The queue was empty when next() came here and queueGesture pushes at least the press, so
        // front() is that press; the following calls of next() send the rest.
        runner::Command c = queued_.front();
        queued_.pop_front();
        return c;
    }
    if (r < 0.68) { // phases without their partners
        eng::Point p = anyPoint();
        const char* names[] = {"press", "move", "release"};
        return makeCommand(names[below(3)], {coord(p.x), coord(p.y)});
    }
    if (r < 0.75)
        return makeCommand("back", {});
    if (r < 0.78)
        return makeCommand("back-down", {});
    if (r < 0.81)
        return makeCommand("back-up", {});
    if (r < 0.97) {
        int ms = chance(0.5) ? below(101) : below(1001);
        return makeCommand("wait", {std::to_string(ms)});
    }
    if (r < 0.98 && !scenes_.empty())
        return makeCommand("goto", {scenes_[static_cast<std::size_t>(below(int(scenes_.size())))]});
    eng::Point p = pointOnReceiver(e);
    return makeCommand("touch", {coord(p.x), coord(p.y)});
}

runner::Command EventSource::next(eng::Engine& e) {
    // A gesture under way goes on even if an alert has come up since it was queued.
    if (!queued_.empty()) {
        runner::Command c = queued_.front();
        queued_.pop_front();
        return c;
    }
    if (!e.alerts().empty())
        return alertEvent(e);
    return sceneEvent(e);
}

} // namespace storm
