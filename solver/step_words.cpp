/*
 * Turns one step of a solver path into a sentence for a player. Actions other than a touch get
 * their sentence straight from the switch in stepWords; a touch goes on through tests from narrow
 * to broad: a pad key, an item, the first table row that fired, a puzzle tile under the point, and
 * at last a bare "Touch here." The helpers before it word files, colours, tile looks and row
 * effects. The words come from the room as it stands after the step, so they must be made before
 * the next step is played.
 */
#include "solver/step_words.h"

#include "rooms/framework/drag_sort.h"
#include "rooms/framework/utility.h"
#include "shell/guide_pages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace solver {

using game::room::EffectKind;

using game::guide::itemWords;

namespace {

// "assets/lab/panel.png" passes on "panel". Without a slash, npos + 1 wraps to 0 and the whole
// name is kept; without a dot nothing is cut.
std::string fileWords(const std::string& file) {
    std::string name = file.substr(file.find_last_of('/') + 1);
    return itemWords(name.substr(0, name.find_last_of('.')));
}

// The nearest of a few colour names a player would use.
std::string colourWords(const eng::Color& c) {
    struct Named {
        const char* name;
        eng::Color c;
    };
    static const std::array<Named, 11> names = {{{"black", {0, 0, 0}},
                                                 {"white", {1, 1, 1}},
                                                 {"red", {1, 0, 0}},
                                                 {"green", {0, 1, 0}},
                                                 {"blue", {0, 0, 1}},
                                                 {"yellow", {1, 1, 0}},
                                                 {"cyan", {0, 1, 1}},
                                                 {"magenta", {1, 0, 1}},
                                                 {"orange", {1, 0.5, 0}},
                                                 {"purple", {0.5, 0, 0.5}},
                                                 {"grey", {0.5, 0.5, 0.5}}}};
    const Named* best = &names[0];
    double bestD = 1e9;
    for (auto& n : names) {
        // The squared distance ranks like the real one, so no root is taken. {0.2, 0.8, 0.3} is
        // 0.17 from green and 0.22 from grey: "green".
        double d = std::pow(n.c.r - c.r, 2) + std::pow(n.c.g - c.g, 2) + std::pow(n.c.b - c.b, 2);
        // Strictly less, so the earlier name wins a tie: {0.25, 0.25, 0.25} is 0.1875 from black,
        // purple and grey alike and reads "black".
        if (d < bestD) {
            bestD = d;
            best = &n;
        }
    }
    return best->name;
}

// How the tiles of the solution look now: "N, A, I, L" or "blue, green".
std::string panelWords(game::room::Room& room) {
    std::string out;
    // Follows the order of the solution, not of the tiles. A tile whose node is gone or hidden
    // adds nothing, not even a comma.
    for (auto& s : room.puzzle().solution) {
        auto node = room.tile(s.tile).node.lock();
        if (!node || !node->effectivelyVisible())
            continue;
        std::string look;
        if (node->kind == eng::Kind::Text)
            look = node->text;
        else if (node->kind == eng::Kind::RoundRect || node->kind == eng::Kind::Rect ||
                 node->kind == eng::Kind::Circle)
            look = colourWords(node->fill);
        else
            look = "turned " + std::to_string(static_cast<int>(std::lround(node->rotation))) +
                   " degrees";
        out += (out.empty() ? "" : ", ") + look;
    }
    return out;
}

std::string rowWords(const game::room::Row& row) {
    std::vector<std::string> got, used;
    bool opensPanel = false, advances = false, shows = false, padSlides = false;
    // Effects are only sorted here; the phrases come later in a fixed order, whatever order the
    // row lists them in. Each effect counts for the first branch that fits, so the tests by kind
    // come before the looser ones by target and sound.
    for (auto& e : row.effects) {
        if (e.kind == EffectKind::ShowItem)
            got.push_back(itemWords(e.target));
        else if (e.kind == EffectKind::UseUp || e.kind == EffectKind::UseUpAndDeselect)
            used.push_back(itemWords(e.target));
        else if (e.kind == EffectKind::OpenPanel)
            opensPanel = true;
        else if (e.kind == EffectKind::Advance)
            advances = true;
        else if (e.target == game::room::kNumPad)
            padSlides = true;
        else if (e.playsTouchSound) // the last room's way out
            advances = true;
        else if (e.kind == EffectKind::Show)
            shows = true;
    }
    // rfind from position 0 tests only the start, so "check" and "check2" both match. This answer
    // overrides whatever the effects gave.
    if (row.on == "check" || row.on.rfind("check", 0) == 0)
        return "press the red button";
    std::string says;
    auto add = [&says](const std::string& s) { says += (says.empty() ? "" : ", and ") + s; };
    for (auto& u : used)
        add("use the " + u + " here");
    for (auto& g : got)
        add("pick up the " + g);
    if (opensPanel)
        add("a puzzle panel opens");
    if (padSlides)
        add("a number pad slides in");
    if (advances)
        add("go through the open door");
    // A shown view speaks only when nothing else does: using up an item and showing a view tells
    // just the use. The result is never empty, which stepWords needs to capitalise its first
    // letter.
    if (says.empty())
        says = shows ? "look closer here" : "touch here";
    return says;
}

} // namespace

std::string stepWords(const Step& step, const std::vector<game::room::Row>& table,
                      game::room::Room* room) {
    const Action& a = step.action;
    switch (a.kind) {
    case ActionKind::Back:
        return "Press the back key to turn back to the first view.";
    case ActionKind::Answer:
        return "Answer \"" + a.what + "\".";
    case ActionKind::Drop: {
        std::string where = "aside";
        // The cast gives null for other kinds of room, which then say "into its zone". In a
        // drag-sort room the eight numbers are two zones of four, left first, and a drop in
        // neither stays "aside".
        if (auto* sort = room ? dynamic_cast<game::room::DragSortRoom*>(room) : nullptr) {
            const auto& z = sort->dropZones();
            if (game::room::Zone{z[0], z[1], z[2], z[3]}.contains(a.to))
                where = "into the left zone";
            else if (game::room::Zone{z[4], z[5], z[6], z[7]}.contains(a.to))
                where = "into the right zone";
        } else {
            where = "into its zone";
        }
        return "Drag the " + fileWords(a.what) + " " + where + ".";
    }
    case ActionKind::PanelSolution:
    case ActionKind::PanelWrong:
        return "Set the panel to " + (room ? panelWords(*room) : std::string("its solution")) + ".";
    case ActionKind::Touch:
        break;
    }
    if (a.what.size() == 1 && std::isdigit(static_cast<unsigned char>(a.what[0])))
        return "Type " + a.what + " on the number pad.";
    if (a.what == "enter")
        return "Press Enter on the number pad.";
    if (a.what == "clear")
        return "Press Clear on the number pad.";
    // No row fired, so the touch only changed the selection. The room is already past the step: an
    // item selected now was selected by this touch.
    if (step.rows.empty() && room && room->item(a.what)) {
        if (room->isSelected(a.what))
            return "Select the " + itemWords(a.what) + ".";
        return "Put the " + itemWords(a.what) + " down.";
    }
    if (!step.rows.empty()) {
        // Only the first row that fired is told. If the table lacks its number, the search goes on
        // to the tiles.
        for (auto& r : table)
            if (r.number == step.rows.front()) {
                std::string s = rowWords(r);
                s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
                return s + ".";
            }
    }
    if (room) {
        int k = 0;
        for (auto& t : room->puzzle().tiles) {
            // Counts hidden tiles too, so a tile keeps its number whatever is shown: with the
            // first hidden, the second is still "tile 2".
            ++k;
            auto n = t.node.lock();
            if (n && n->effectivelyVisible() && n->hitTest(a.at)) {
                std::string look = n->kind == eng::Kind::Text    ? n->text
                                   : n->kind == eng::Kind::Image ? fileWords(n->file)
                                                                 : colourWords(n->fill);
                return "Tap tile " + std::to_string(k) + " (it shows " + look + ").";
            }
        }
    }
    return "Touch here.";
}

} // namespace solver
