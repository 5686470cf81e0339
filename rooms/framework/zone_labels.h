#pragma once
// What each hot zone of a room does, in a word or two ("take chisel", "use torch", "panel",
// "door", "number pad", "drop left"): the map of a room for its developers, drawn by the
// developer overlay and listed with the room's pictures. Derived from the room's rows, its
// drag-sort drop zones and its tap devices, never written by hand.

#include "rooms/framework/room.h"

#include <optional>
#include <string>
#include <vector>

namespace game::room {

// What a row's touch does: "use ITEM" when it needs a selected item; "number pad", "door"
// (the advance, or anything that begins with the touch sound), "panel", "take ITEM", "look"
// (shows something), else "touch".
std::string rowAction(const Row& row);

// The actions of the room's rows, in table order; a row that would be "look" but shows a
// view whose own rows are doors is "open door".
std::vector<std::string> rowActions(const Room& room);

struct ZoneLabel {
    std::string on;           // the object the zone belongs to (a view, a close-up, a device)
    std::optional<Zone> zone; // content points; none: anywhere on the object
    std::string label;        // every action of that zone, "take key / door"
};

// Every labelled zone of the room, one per object and rectangle (the actions of rows that
// share it joined), in table order; then a drag-sort room's two drop zones on its main view
// ("drop left", "drop right") and each tap device over the bounds of its object ("tap").
std::vector<ZoneLabel> zoneLabels(const Room& room);

} // namespace game::room
