#include "rooms/framework/zone_overlay.h"

#include "engine/display/text_metrics.h"
#include "engine/engine.h"
#include "rooms/framework/zone_labels.h"

#include <algorithm>
#include <array>

namespace game::room {

namespace {

const eng::Color kHighlight{1.0, 0.93, 0.35};
const eng::Color kInk{0.08, 0.08, 0.12};
constexpr double kFrameWidth = 2.4;

bool shownOnScreen(const eng::Node* n) {
    return n && n->effectivelyVisible() && n->alpha > 0;
}

eng::NodePtr box(double x1, double y1, double x2, double y2, eng::Color fill, double alpha) {
    auto r = eng::newRect((x1 + x2) / 2, (y1 + y2) / 2, x2 - x1, y2 - y1);
    r->fill = fill;
    r->alpha = alpha;
    return r;
}

// A pill of text centred on (cx, cy), kept inside the content area.
void pill(eng::Node& layer, const std::string& text, double cx, double cy, double size,
          eng::Color ink, double alpha) {
    const eng::TextSize t = eng::measureText(text, size);
    const double w = t.w + 10, h = size * 1.6;
    cx = std::clamp(cx, w / 2 + 2, eng::kContentW - w / 2 - 2);
    cy = std::clamp(cy, h / 2 + 2, eng::kContentH - h / 2 - 2);
    auto back = eng::newRoundRect(cx, cy, w, h, h / 2);
    back->fill = kInk;
    back->alpha = alpha;
    layer.insert(back);
    auto label = eng::newText(text, cx, cy, size);
    label->fill = ink;
    layer.insert(label);
}

// The zone's frame exactly on its edges, and its label on its top edge (shrunk to the zone's
// width where it can be), so that it hides little of what lies inside.
void framedZone(eng::Node& layer, const Zone& z, const std::string& label) {
    const double k = kFrameWidth;
    layer.insert(box(z.x1, z.y1, z.x2, z.y2, {1, 1, 1}, 0.12));
    for (auto& edge :
         {std::array{z.x1, z.y1, z.x2, z.y1 + k}, std::array{z.x1, z.y2 - k, z.x2, z.y2},
          std::array{z.x1, z.y1, z.x1 + k, z.y2}, std::array{z.x2 - k, z.y1, z.x2, z.y2}})
        layer.insert(box(edge[0], edge[1], edge[2], edge[3], kHighlight, 0.95));
    double size = 10;
    while (size > 7 && eng::measureText(label, size).w + 10 > z.x2 - z.x1)
        size -= 0.5;
    pill(layer, label, (z.x1 + z.x2) / 2, z.y1, size, kHighlight, 0.8);
}

void paintRoom(eng::Node& layer, Room& room) {
    std::vector<Zone> framed;
    std::string anywhere;
    for (auto& l : zoneLabels(room)) {
        if (!shownOnScreen(room.find(l.on)))
            continue;
        if (!l.zone) {
            anywhere += (anywhere.empty() ? "anywhere: " : "  |  ") + l.label;
            continue;
        }
        framedZone(layer, *l.zone, l.label);
        framed.push_back(*l.zone);
    }
    if (!anywhere.empty()) {
        // Along the top, or low on the floor when a zone lies there.
        const bool topTaken = std::any_of(framed.begin(), framed.end(), [](const Zone& z) {
            return z.x1 < 300 && z.x2 > 20 && z.y1 < 36 && z.y2 > 8;
        });
        pill(layer, anywhere, 160, topTaken ? 306 : 22, 11, kHighlight, 0.78);
    }
    std::string name = std::to_string(room.number());
    for (auto& v : room.viewNames())
        if (shownOnScreen(room.find(v)))
            name += " " + v;
    pill(layer, name, 0, 0, 8, {1, 1, 1}, 0.55);
}

} // namespace

void paintZoneOverlay(eng::Node& layer, eng::Scene* shown) {
    if (!shown)
        return;
    if (auto* room = dynamic_cast<Room*>(shown))
        paintRoom(layer, *room);
    else
        pill(layer, shown->name(), 0, 0, 8, {1, 1, 1}, 0.55);
}

} // namespace game::room
