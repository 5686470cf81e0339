#pragma once
// Hot zones: open rectangles in content points, tested where a touch ends.

#include "engine/display/node.h"

#include <optional>
#include <vector>

namespace game::room {

struct Zone {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Open: a point on an edge is outside.
    bool contains(eng::Point p) const { return x1 < p.x && p.x < x2 && y1 < p.y && p.y < y2; }
};

// Where a row's touch must end: any of its zones, or anywhere when there are none.
struct Where {
    std::vector<Zone> zones; // empty: anywhere
    bool anywhere() const { return zones.empty(); }
    bool holds(eng::Point p) const {
        if (zones.empty())
            return true;
        for (auto& z : zones)
            if (z.contains(p))
                return true;
        return false;
    }
};

// A cell of a grid drawn on a view: its hot zone and the point on which whatever is placed in
// it is centred.
struct Cell {
    Zone zone;
    eng::Point centre;
};

// The number (from 1) of the first cell holding p; 0 when p lies in none (a gap, an edge).
inline int cellAt(const std::vector<Cell>& cells, eng::Point p) {
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (cells[k].zone.contains(p))
            return static_cast<int>(k) + 1;
    return 0;
}

// zone(25, 150, 260, 310) is x 25-150, y 260-310.
inline Where zone(double x1, double x2, double y1, double y2) {
    return {{{x1, x2, y1, y2}}};
}
inline Where zones(std::vector<Zone> zs) {
    return {std::move(zs)};
}
inline const Where anywhere{};

} // namespace game::room
