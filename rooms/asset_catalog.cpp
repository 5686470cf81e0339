/*
 * Builds the shell's scenes and then each registered room inside a sandbox, and gathers the
 * pictures they use into one catalogue. A Collector merges what it meets by path: scene() walks
 * the display tree for files and sizes, and roomDetails() adds views, labels, hot zones, clues and
 * the art a room declares. collectAssets returns the entries in the order first met, with the
 * sounds appended, and assetListLines turns that list into text.
 */
#include "rooms/asset_catalog.h"

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "game/scene_names.h"
#include "game/sfx.h"
#include "game/timer_transition_cancellation.h"
#include "rooms/framework/drag_sort.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_registry.h"
#include "rooms/framework/zone_labels.h"
#include "rooms/scene_sandbox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace game {

namespace {

struct Collector {
    std::map<std::string, AssetEntry> entries;
    // Paths in the order first met, which the map, sorted by path, does not keep.
    std::vector<std::string> order;

    AssetEntry& entry(const std::string& path) {
        auto it = entries.find(path);
        if (it == entries.end()) {
            order.push_back(path);
            it = entries.emplace(path, AssetEntry{}).first;
            it->second.path = path;
        }
        return it->second;
    }

    void picture(const std::string& path, double w, double h, int room) {
        if (path.empty())
            return;
        AssetEntry& e = entry(path);
        // The first room to use a picture keeps it. The shell's scenes pass 0, which leaves the
        // field open for a later room.
        if (!e.room)
            e.room = room;
        // Rounding to hundredths lets sizes that differ by arithmetic noise count as one: 99.999
        // and 100.001 both become 100.
        auto size = std::make_pair(std::round(w * 100) / 100, std::round(h * 100) / 100);
        if (std::find(e.sizes.begin(), e.sizes.end(), size) == e.sizes.end())
            e.sizes.push_back(size);
    }

    void scene(eng::Scene& s, int room) {
        eng::forEachNode(s.view(), [&](eng::Node& n) {
            if (n.kind == eng::Kind::Image)
                picture(n.file, n.w, n.h, room);
            if (n.pictureFill) {
                picture(n.pictureFill->file, n.w, n.h, room);
                if (!n.pictureFill->file2.empty())
                    picture(n.pictureFill->file2, n.w, n.h, room);
            }
        });
    }

    void roomDetails(room::Room& r) {
        // Holds image nodes only, so views, items and rows whose node is missing or of another
        // kind are skipped below.
        std::map<std::string, std::string> fileOf;
        for (auto& name : r.names())
            if (eng::Node* n = r.find(name); n && n->kind == eng::Kind::Image)
                fileOf[name] = n->file;
        for (auto& v : r.viewNames()) {
            if (!fileOf.count(v))
                continue;
            AssetEntry& e = entry(fileOf[v]);
            e.view = true;
            e.label = v;
        }
        // Item names are written after the view names, so they win where both share a picture.
        for (auto& name : r.names())
            if (eng::Node* n = r.find(name); n && itemData(*n) && fileOf.count(name))
                entry(fileOf[name]).label = itemData(*n)->name;
        // actions[i] describes table()[i], so both are read with one index.
        const std::vector<std::string> actions = room::rowActions(r);
        for (std::size_t i = 0; i < r.table().size(); ++i) {
            const room::Row& row = r.table()[i];
            if (!fileOf.count(row.on))
                continue;
            AssetEntry& e = entry(fileOf[row.on]);
            const std::string& hint = actions[i];
            if (hint == "door")
                e.exitView = true;
            if (row.where.anywhere())
                e.spots.push_back({0, 0, 0, 0, hint});
            for (auto& z : row.where.zones)
                e.spots.push_back({z.x1, z.x2, z.y1, z.y2, hint});
        }
        // A clue's file that no scene draws still gets an entry here; without a size it yields no
        // line in assetListLines.
        for (auto& clue : r.clues())
            entry(r.art(clue.file)).clues.push_back(clue);
        // Tiles lying straight on the room (not on its panel) cover their place on every view.
        eng::Node* panel = r.find("panel");
        for (auto& t : r.puzzle().tiles) {
            auto n = t.node.lock();
            bool onPanel = false;
            // Climbs the parents to see whether the panel is among them. In a room without a panel
            // the pointer is null and matches no ancestor, so its tiles count as lying on the
            // room.
            for (eng::Node* a = n ? n->parent() : nullptr; a; a = a->parent())
                onPanel = onPanel || a == panel;
            std::optional<eng::Rect> b = n && !onPanel ? n->contentBounds() : std::nullopt;
            if (!b)
                continue;
            for (auto& v : r.viewNames())
                if (fileOf.count(v))
                    entry(fileOf[v]).spots.push_back({b->xmin, b->xmax, b->ymin, b->ymax, "tile"});
        }
        // A drag-sort room's main view marks the two zones its objects are dropped in.
        if (auto* d = dynamic_cast<room::DragSortRoom*>(&r);
            d && !r.viewNames().empty() && fileOf.count(r.viewNames().front())) {
            AssetEntry& e = entry(fileOf[r.viewNames().front()]);
            const dragsort::Zones& z = d->dropZones();
            e.spots.push_back({z[0], z[1], z[2], z[3], "drop left"});
            e.spots.push_back({z[4], z[5], z[6], z[7], "drop right"});
        }
        picture(r.art(room::kBackdrop), eng::Engine::kBackdropW, eng::Engine::kBackdropH,
                r.number());
        for (auto& s : r.alsoDrawnAt())
            picture(r.art(s.file), s.w, s.h, r.number());
    }
};

} // namespace

std::vector<AssetEntry> collectAssets(const ShellScenes& shell) {
    Collector c;
    {
        // The sandbox lasts for this block only; the collected entries are held outside it and
        // outlast it.
        SceneSandbox sandbox;
        auto build = [&](std::unique_ptr<eng::Scene> s, int room) {
            sandbox.build(*s);
            c.scene(*s, room);
            if (auto* r = dynamic_cast<room::Room*>(s.get()))
                c.roomDetails(*r);
            // The scene is torn down only after its nodes have been read, and before the next one
            // is built.
            s->destroy();
            s->view().removeSelf();
        };
        if (shell.prepare)
            shell.prepare();
        for (auto& make : shell.scenes)
            build(make(), 0);
        for (auto& [number, factory] : roomRegistry()) {
            // Set before the factory runs, so that code reading levelInPlay during the build finds
            // this room.
            globals().levelInPlay = number;
            build(factory(), number);
        }
    }

    std::vector<AssetEntry> out;
    for (auto& p : c.order)
        out.push_back(c.entries[p]);
    // The sounds are on no display tree, so both platforms' files are listed by hand: ogg for
    // Android, aac otherwise.
    for (const char* s : {"assets/audio/music.ogg", "assets/audio/touch.ogg",
                          "assets/audio/music.aac", "assets/audio/touch.aac"}) {
        AssetEntry e;
        e.path = s;
        e.sound = true;
        out.push_back(e);
    }
    return out;
}

std::vector<std::string> assetListLines(const ShellScenes& shell) {
    std::vector<std::string> lines;
    auto num = [](double v) {
        char buf[32];
        // %g drops trailing zeros: 320.0 prints as 320 and 62.5 as 62.5.
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    for (auto& e : collectAssets(shell)) {
        if (e.sound) {
            lines.push_back(e.path);
            continue;
        }
        // A picture drawn at 40x40 and 80x80 gives two lines.
        for (auto& [w, h] : e.sizes)
            lines.push_back(e.path + " " + num(w) + "x" + num(h));
    }
    return lines;
}

} // namespace game
