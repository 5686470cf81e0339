/*
 * Turns a room's row table into short developer labels, one for each object and rectangle. Each
 * row is first named alone by its needs and effects, then a second pass over the whole table
 * renames some of the looks. The names go through addLabel, which merges those that share a place,
 * and drop zones and tap devices follow through the same call.
 */
#include "rooms/framework/zone_labels.h"

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/utility.h"

#include <algorithm>
#include <set>

namespace game::room {

namespace {

bool hasEffect(const Row& r, EffectKind k) {
    return std::any_of(r.effects.begin(), r.effects.end(),
                       [&](const Effect& e) { return e.kind == k; });
}

// Two absent zones match, and an absent one never matches a rectangle. Edges are compared exactly,
// so rectangles that differ by a fraction keep separate labels.
bool sameZone(const std::optional<Zone>& a, const std::optional<Zone>& b) {
    if (!a || !b)
        return !a && !b;
    return a->x1 == b->x1 && a->x2 == b->x2 && a->y1 == b->y1 && a->y2 == b->y2;
}

// Adds `action` to the label of (on, zone), making that label when it is new.
void addLabel(std::vector<ZoneLabel>& labels, const std::string& on,
              const std::optional<Zone>& zone, const std::string& action) {
    auto same = std::find_if(labels.begin(), labels.end(), [&](const ZoneLabel& l) {
        return l.on == on && sameZone(l.zone, zone);
    });
    if (same == labels.end()) {
        labels.push_back({on, zone, action});
        return;
    }
    const std::string sep = " / ";
    // Separators on both ends make the search match whole actions only: "take key" is not found
    // inside "take key_gold", yet a repeated "door" is dropped.
    std::string joined = sep + same->label + sep;
    if (joined.find(sep + action + sep) == std::string::npos)
        same->label += sep + action;
}

} // namespace

// The order of the tests is the priority, as one row often has several effects. Room 51's first
// row shows view b and hands out the chisel; items are tested before Show, so it reads "take
// chisel" and not "look".
std::string rowAction(const Row& r) {
    for (auto& c : r.needs)
        if (!c.item.empty())
            return "use " + c.item;
    // The number pad's slide-in clicks as the advance does, but opens no door.
    for (auto& e : r.effects)
        if (e.target == kNumPad)
            return "number pad";
    if (hasEffect(r, EffectKind::Advance) ||
        std::any_of(r.effects.begin(), r.effects.end(), [](auto& e) { return e.playsTouchSound; }))
        return "door";
    if (hasEffect(r, EffectKind::OpenPanel))
        return "panel";
    std::string items; // every item the row hands out, in order
    for (auto& e : r.effects)
        if (e.kind == EffectKind::ShowItem)
            items += " " + e.target;
    if (!items.empty())
        return "take" + items;
    if (hasEffect(r, EffectKind::Show))
        return "look";
    return "touch";
}

std::vector<std::string> rowActions(const Room& room) {
    std::vector<std::string> actions;
    std::set<std::string> doors; // objects whose rows lead on
    for (auto& row : room.table()) {
        actions.push_back(rowAction(row));
        if (actions.back() == "door")
            doors.insert(row.on);
    }
    // This needs a pass of its own, because a door's row may come after the row that shows it: in
    // room 51 row 14 shows g, and only row 16 makes g a door.
    const auto& rows = room.table();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (actions[i] == "look" &&
            std::any_of(rows[i].effects.begin(), rows[i].effects.end(), [&](const Effect& e) {
                return e.kind == EffectKind::Show && doors.count(e.target);
            }))
            actions[i] = "open door";
    return actions;
}

std::vector<ZoneLabel> zoneLabels(const Room& room) {
    std::vector<ZoneLabel> labels;
    const std::vector<std::string> actions = rowActions(room);
    const auto& rows = room.table();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].where.anywhere())
            addLabel(labels, rows[i].on, std::nullopt, actions[i]);
        for (auto& z : rows[i].where.zones)
            addLabel(labels, rows[i].on, z, actions[i]);
    }
    if (auto* d = dynamic_cast<const DragSortRoom*>(&room); d && !room.mainView().empty()) {
        const dragsort::Zones& z = d->dropZones();
        addLabel(labels, room.mainView(), Zone{z[0], z[1], z[2], z[3]}, "drop left");
        addLabel(labels, room.mainView(), Zone{z[4], z[5], z[6], z[7]}, "drop right");
    }
    // A device that is not found, or has no content bounds, gets no label.
    for (auto& name : room.tapDeviceNames())
        if (eng::Node* n = room.find(name))
            if (auto b = n->contentBounds())
                addLabel(labels, name, Zone{b->xmin, b->xmax, b->ymin, b->ymax}, "tap");
    return labels;
}

} // namespace game::room
