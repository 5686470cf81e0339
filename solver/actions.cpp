#include "solver/actions.h"

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace solver {

using game::room::Room;
using game::room::Zone;

namespace {

// Panels with more entries than this are tried at their solution and one wrong entry only.
constexpr double kExactPanelLimit = 256;

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string touchLine(eng::Point p) {
    return "touch " + num(p.x) + " " + num(p.y);
}

eng::Point centreOf(const eng::Node& n) {
    auto b = n.contentBounds();
    if (!b)
        return {n.x, n.y};
    return {(b->xmin + b->xmax) / 2, (b->ymin + b->ymax) / 2};
}

bool inContent(eng::Point p) {
    return p.x > 0 && p.x < eng::kContentW && p.y > 0 && p.y < eng::kContentH;
}

// The part of a zone inside the content area, as a zone.
Zone clipped(const Zone& z) {
    return {std::max(z.x1, 0.0), std::min(z.x2, eng::kContentW), std::max(z.y1, 0.0),
            std::min(z.y2, eng::kContentH)};
}

// The zones a touch can tell apart now: those of the rows on objects shown, and the areas of
// the room's devices.
std::vector<Zone> liveZones(const Room& room) {
    std::vector<Zone> zones = room.deviceAreas();
    for (auto& r : room.table()) {
        eng::Node* on = room.find(r.on);
        if (!on || !on->effectivelyVisible())
            continue;
        for (auto& z : r.where.zones)
            zones.push_back(z);
    }
    return zones;
}

struct PuzzleShape {
    std::set<const eng::Node*> tileNodes; // every object whose tap steps a tile
    bool cut = false;                     // too many entries: solution and one wrong only
};

PuzzleShape puzzleShape(Room& room) {
    PuzzleShape shape;
    double entries = 1;
    for (auto& t : room.puzzle().tiles) {
        if (!t.takesTaps)
            continue;
        entries *= std::max(1, t.length);
        if (auto n = t.node.lock())
            shape.tileNodes.insert(n.get());
        for (auto& o : t.alsoTapped)
            if (auto n = o.lock())
                shape.tileNodes.insert(n.get());
    }
    shape.cut = entries > kExactPanelLimit && !room.puzzle().solution.empty();
    return shape;
}

// Taps that bring tile k from where it is to `pos`, or -1 when it never gets there.
int tapsTo(const game::room::Tile& t, int pos) {
    int p = t.listPos;
    for (int n = 0; n <= t.length; ++n) {
        if (p == pos)
            return n;
        p = t.next ? t.next(p) : (p % t.length) + 1;
    }
    return -1;
}

// The tiles shown set to their solution, or to it with the first of them one entry on.
std::optional<Action> panelAction(Room& room, bool wrong) {
    Action a;
    a.kind = wrong ? ActionKind::PanelWrong : ActionKind::PanelSolution;
    bool first = true;
    for (auto& s : room.puzzle().solution) {
        auto& t = room.tile(s.tile);
        auto node = t.node.lock();
        if (!node || !node->effectivelyVisible())
            continue; // a tile of a part of the puzzle not shown now
        int target = s.pos;
        if (wrong && first)
            target = t.next ? t.next(s.pos) : (s.pos % t.length) + 1;
        first = false;
        int n = tapsTo(t, target);
        if (n < 0)
            return std::nullopt;
        eng::Point c = centreOf(*node);
        if (n == 1)
            a.lines.push_back(touchLine(c));
        else if (n > 1)
            a.lines.push_back("repeat " + std::to_string(n) + " " + touchLine(c));
    }
    if (a.lines.empty())
        return std::nullopt; // already there: nothing to do
    return a;
}

// What tells one touch point from another: the objects that would receive it and, for each,
// the zones of its rows that hold the point.
std::string signature(eng::Engine& e, Room& room, eng::Point p,
                      const std::map<const eng::Node*, std::string>& names,
                      const std::vector<Zone>& devices) {
    std::string sig;
    auto describe = [&](const eng::NodePtr& n) {
        auto it = names.find(n.get());
        std::string name = it == names.end() ? "#" + std::to_string(n->id) : it->second;
        sig += name + "[";
        int k = 0;
        for (auto& r : room.table()) {
            if (r.where.holds(p) && r.on == name)
                sig += std::to_string(k) + ",";
            ++k;
        }
        sig += "]";
    };
    for (auto& n : e.receiversAt(p, false))
        describe(n);
    sig += "|";
    for (auto& n : e.receiversAt(p, true))
        describe(n);
    if (sig == "|")
        return "";
    sig += "|";
    for (std::size_t k = 0; k < devices.size(); ++k)
        if (devices[k].contains(p))
            sig += std::to_string(k) + ",";
    return sig;
}

// The number pad's display, when the room has a pad in use.
eng::Node* padDisplay(Room& room) {
    eng::Node* pad = room.find(game::room::kNumPad);
    if (!pad || !pad->effectivelyVisible())
        return nullptr;
    for (auto& c : pad->children())
        if (c->kind == eng::Kind::Text)
            return c.get();
    return nullptr;
}

// The digit of a number-pad key picture, or 0.
char padDigit(const eng::Node& n) {
    const std::string prefix = "assets/numpad/";
    if (n.file.size() == prefix.size() + 5 && n.file.rfind(prefix, 0) == 0 &&
        n.file.substr(prefix.size() + 1) == ".png")
        return n.file[prefix.size()];
    return 0;
}

// The code with every digit one on: the one wrong code the solver types.
std::string wrongCode(const std::string& code) {
    std::string w = code;
    for (char& c : w)
        c = static_cast<char>('0' + (c - '0' + 1) % 10);
    return w;
}

bool isPrefix(const std::string& p, const std::string& of) {
    return of.compare(0, p.size(), p) == 0 && p.size() <= of.size();
}

std::vector<Action> dropsIn(game::room::DragSortRoom& room) {
    std::vector<Action> out;
    const auto& z = room.dropZones();
    const Zone left{z[0], z[1], z[2], z[3]}, right{z[4], z[5], z[6], z[7]};
    for (int k = 1; k <= 4; ++k) {
        eng::Node* n = room.find("object" + std::to_string(k));
        if (!n || !n->effectivelyVisible())
            continue;
        const eng::Point from = centreOf(*n);
        std::string file = n->file.substr(n->file.find_last_of('/') + 1);
        // Outside both zones, each object at a spot of its own above them.
        eng::Point outside{game::dragsort::pieceX(k), 40};
        std::vector<eng::Point> targets = {
            {(std::max(left.x1, 0.0) + left.x2) / 2, (left.y1 + left.y2) / 2},
            {(right.x1 + std::min(right.x2, eng::kContentW)) / 2, (right.y1 + right.y2) / 2},
            outside};
        for (auto& to : targets) {
            if (std::abs(to.x - from.x) < 0.01 && std::abs(to.y - from.y) < 0.01)
                continue;
            Action a;
            a.kind = ActionKind::Drop;
            a.at = from;
            a.to = to;
            a.what = file;
            a.lines.push_back("drag " + num(from.x) + " " + num(from.y) + " " + num(to.x) + " " +
                              num(to.y));
            out.push_back(a);
        }
    }
    return out;
}

} // namespace

void compile(Action& a) {
    std::string text;
    for (auto& l : a.lines)
        text += l + "\n";
    a.commands = runner::parseScript(text);
}

std::vector<Action> actionsIn(eng::Engine& e, Room& room) {
    std::vector<Action> out;
    if (!e.alerts().empty()) {
        for (auto& b : e.alerts().back().buttons) {
            Action a;
            a.kind = ActionKind::Answer;
            a.what = b;
            a.lines.push_back(runner::printCommand({0, "answer", {b}, {}, 1, nullptr, {}}));
            out.push_back(a);
        }
        return out;
    }
    // The back key on the main view leaves the room: that is no move within it.
    if (!room.isShown(room.mainView())) {
        Action a;
        a.kind = ActionKind::Back;
        a.lines.push_back("back");
        out.push_back(a);
    }
    if (auto* sort = dynamic_cast<game::room::DragSortRoom*>(&room))
        for (auto& a : dropsIn(*sort))
            out.push_back(a);

    std::map<const eng::Node*, std::string> names;
    for (auto& n : room.names())
        if (eng::Node* node = room.find(n))
            names[node] = n;
    const std::vector<Zone> devices = room.deviceAreas();
    const PuzzleShape shape = puzzleShape(room);

    // Candidate points: the centre of every zone first, then one point of each cell of the
    // grid that the edges of the zones and of the receiving objects make.
    std::vector<eng::Point> points;
    std::vector<double> xs = {0, eng::kContentW}, ys = {0, eng::kContentH};
    for (auto& z : liveZones(room)) {
        Zone c = clipped(z);
        if (c.x1 >= c.x2 || c.y1 >= c.y2)
            continue;
        points.push_back({(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2});
        xs.insert(xs.end(), {c.x1, c.x2});
        ys.insert(ys.end(), {c.y1, c.y2});
    }
    // Small objects (items, tiles, keys) are touched at their centres, ahead of everything.
    std::size_t small = 0;
    eng::forEachNode(room.view(), [&](eng::Node& n) {
        if (!(n.hasTouchHandlers() || n.hasTapHandlers()) || !n.effectivelyVisible())
            return;
        if (auto b = n.contentBounds()) {
            eng::Point c{(std::max(b->xmin, 0.0) + std::min(b->xmax, eng::kContentW)) / 2,
                         (std::max(b->ymin, 0.0) + std::min(b->ymax, eng::kContentH)) / 2};
            if ((b->xmax - b->xmin) * (b->ymax - b->ymin) < eng::kContentW * eng::kContentH / 4)
                points.insert(points.begin() + static_cast<std::ptrdiff_t>(small++), c);
            else
                points.push_back(c);
            xs.insert(xs.end(), {b->xmin, b->xmax});
            ys.insert(ys.end(), {b->ymin, b->ymax});
        }
    });
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end(),
                             [](double a, double b) { return std::abs(a - b) < 0.5; }),
                 v->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j)
            points.push_back({(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2});

    eng::Node* display = padDisplay(room);
    const std::string code = room.padCode();
    std::set<std::string> seen;
    for (auto& p : points) {
        if (!inContent(p))
            continue;
        std::string sig = signature(e, room, p, names, devices);
        if (sig.empty() || !seen.insert(sig).second)
            continue;
        auto receivers = e.receiversAt(p, false);
        auto taps = e.receiversAt(p, true);
        // The home button alone only asks whether to leave.
        if (receivers.size() == 1 && taps.empty() && names.count(receivers[0].get()) &&
            names[receivers[0].get()] == "homeKey")
            continue;
        if (shape.cut && std::any_of(taps.begin(), taps.end(), [&](const eng::NodePtr& n) {
                return shape.tileNodes.count(n.get()) > 0;
            }))
            continue;
        Action a;
        a.kind = ActionKind::Touch;
        a.at = p;
        if (!receivers.empty()) {
            if (char d = padDigit(*receivers[0]); d && display) {
                std::string next = display->text + d;
                if (!isPrefix(next, code) && !isPrefix(next, wrongCode(code)))
                    continue;
                a.what = std::string(1, d);
            } else if (receivers[0]->file == "assets/numpad/enter.png" ||
                       receivers[0]->file == "assets/numpad/clear.png") {
                a.what = receivers[0]->file.substr(14, 5);
            } else if (auto it = names.find(receivers[0].get()); it != names.end()) {
                a.what = it->second;
            }
        }
        // A device of the room's own that takes the tap names the step (a clock face).
        for (auto& t : taps)
            if (auto it = names.find(t.get()); it != names.end() && !room.item(it->second)) {
                a.what = it->second;
                break;
            }
        a.lines.push_back(touchLine(p));
        out.push_back(a);
    }
    if (shape.cut)
        for (bool wrong : {false, true})
            if (auto a = panelAction(room, wrong))
                out.push_back(*a);
    return out;
}

} // namespace solver
