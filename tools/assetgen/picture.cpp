/*
 * Turns the asset list into a plan of pictures and sends each picture to the maker for its kind.
 * makePlan works in two passes: the first gathers what a room's pictures share, the second makes
 * the pictures, which point to that finished data. pixelSize and drawPicture then take those
 * pictures one at a time.
 */
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen {

bool isJpeg(const std::string& path) {
    std::string ext = path.substr(path.find_last_of('.') + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == "jpg" || ext == "jpeg";
}

Plan makePlan(std::vector<game::AssetEntry> entries) {
    Plan plan;
    // The list is moved in before pointers to its elements are taken; adding to plan.entries later
    // could leave them dangling.
    plan.entries = std::move(entries);
    for (auto& e : plan.entries) {
        if (e.sound || !e.room)
            continue;
        RoomInfo& r = plan.rooms[e.room];
        r.number = e.room;
        if (!e.view && !e.label.empty())
            r.itemsByName.emplace(e.label, &e);
        for (auto& s : e.view ? e.spots : std::vector<game::HotSpot>{}) {
            double area = (s.x2 - s.x1) * (s.y2 - s.y1);
            if (area > 0 && area < kWholeViewZoneArea)
                r.thingZones.push_back(Box{s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1});
            if (s.hint.rfind("drop", 0) == 0)
                r.thingZones.push_back(kDropInRow);
        }
        // The first exit view with a usable door zone settles the door; a zone with both extents
        // zero does not count.
        if (e.view && e.exitView && !r.door)
            for (auto& s : e.spots)
                if (s.hint == "door" && (s.x1 != s.x2 || s.y1 != s.y2))
                    r.door = Box{s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1};
    }
    for (auto& e : plan.entries) {
        if (e.sound || e.sizes.empty())
            continue;
        Picture p;
        p.entry = &e;
        for (auto& [w, h] : e.sizes)
            if (w * h > p.w * p.h)
                p.w = w, p.h = h;
        if (e.room)
            p.room = &plan.rooms[e.room];
        plan.pictures.push_back(p);
    }
    return plan;
}

void pixelSize(const Picture& p, int variant, int& w, int& h) {
    // Rounding comes before multiplying, so variants stay exact multiples: 53.4 points give 53,
    // 106 and 212 pixels.
    w = std::max(1, static_cast<int>(std::lround(p.w))) * variant;
    h = std::max(1, static_cast<int>(std::lround(p.h))) * variant;
}

void drawPicture(Canvas& c, const Picture& p) {
    // The canvas holds whole pixels; points follow the rounded size exactly.
    if (p.entry->view) {
        drawView(c, p);
        return;
    }
    if (p.entry->room && stemOf(p.entry->path) == "backdrop") {
        drawBackdrop(c, p);
        return;
    }
    if (drawSharedPicture(c, p))
        return;
    drawRoomPicture(c, p);
}

} // namespace assetgen
