/*
 * Turns the scene tree and the game's globals into JSON. visibleObjects walks the tree and
 * collects what meets the screen, multiplying opacity and adding up rotation on the way down;
 * objectJson describes one such object. gameState joins these descriptions with the settings, some
 * of the globals, alerts, opened items, the web pop-up and whether progress is kept. dumpState
 * adds what the headless audio has recorded.
 */
#include "runner/state.h"

#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "game/settings_storage.h"
#include "runner/expectations.h"

#include <cmath>

namespace runner {

std::string pictureName(const eng::Node& n) {
    std::string f;
    if (n.kind == eng::Kind::Image)
        f = n.file;
    else if (n.pictureFill)
        f = n.pictureFill->file;
    if (f.empty())
        return f;
    if (auto slash = f.find_last_of('/'); slash != std::string::npos)
        f = f.substr(slash + 1);
    for (const char* v : {"@2x", "@4x"})
        if (auto p = f.find(v); p != std::string::npos)
            f.erase(p, 3);
    return f;
}

// A node is added before its children and children follow in their order, which gives the
// bottom-to-top order. The result points into the tree without owning the nodes, so use it before
// any of them are removed.
std::vector<VisibleObject> visibleObjects(eng::Engine& e) {
    std::vector<VisibleObject> out;
    const eng::Rect screen{0, 0, eng::kContentW, eng::kContentH};
    std::function<void(eng::Node&, double, double)> walk = [&](eng::Node& n, double alpha,
                                                               double rot) {
        // Returning here drops the whole subtree: nothing inside a hidden node can be seen. The
        // same holds below once the opacity product reaches 0.
        if (!n.visible)
            return;
        alpha *= n.alpha;
        // A scroll's own rotation is left out of the sum its children get.
        if (n.kind != eng::Kind::Scroll)
            rot += n.rotation;
        if (alpha <= 0)
            return;
        // Groups and scrolls are not reported themselves, but their children are still walked.
        if (n.kind != eng::Kind::Group && n.kind != eng::Kind::Scroll) {
            if (auto b = n.contentBounds()) {
                eng::Rect area = screen;
                // A clipped node counts only where its clip and the screen overlap.
                if (auto clip = n.clipRect())
                    area = {std::max(area.xmin, clip->xmin), std::max(area.ymin, clip->ymin),
                            std::min(area.xmax, clip->xmax), std::min(area.ymax, clip->ymax)};
                // The strict comparisons decide: an object that merely touches an edge, such as
                // one whose xmax is 0 at the screen's left side, is left out. A box with no width
                // or height inside the area still counts.
                bool meets = b->xmin <= area.xmax && area.xmin <= b->xmax && b->ymin <= area.ymax &&
                             area.ymin <= b->ymax &&
                             (b->xmax > area.xmin && b->xmin < area.xmax && b->ymax > area.ymin &&
                              b->ymin < area.ymax);
                if (meets) {
                    eng::Point c;
                    // A line takes the middle of its bounds; any other node takes the middle of
                    // its local box, carried to the screen by its world transform.
                    if (n.kind == eng::Kind::Line) {
                        c = {(b->xmin + b->xmax) / 2, (b->ymin + b->ymax) / 2};
                    } else {
                        eng::Rect lb = n.localBox();
                        c = n.worldTransform().apply(
                            {(lb.xmin + lb.xmax) / 2, (lb.ymin + lb.ymax) / 2});
                    }
                    out.push_back({&n, *b, alpha, rot, c});
                }
            }
        }
        for (auto& c : n.children())
            walk(*c, alpha, rot);
    };
    walk(e.sceneLayer(), 1.0, 0.0);
    // A page the game draws in the web pop-up is on screen like the scenes' objects.
    if (auto& w = e.webPopup(); w && !w->page.expired())
        walk(*w->overlay, 1.0, 0.0);
    return out;
}

static nlohmann::json colorJson(const eng::Color& c) {
    return {c.r, c.g, c.b};
}

// Rounds to thousandths, 12.34567 to 12.346, so that tiny floating-point differences do not show
// in the output.
static double tidy(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

nlohmann::json objectJson(const VisibleObject& v) {
    const eng::Node& n = *v.node;
    nlohmann::json j;
    j["kind"] = eng::kindName(n.kind);
    std::string pic = pictureName(n);
    if (!pic.empty())
        j["file"] = pic;
    if (n.kind == eng::Kind::Text)
        j["text"] = n.text;
    double w = n.w, h = n.h;
    // Text is measured by its local box and a line by its bounds; other kinds report their own w
    // and h, which rotation does not change.
    if (n.kind == eng::Kind::Text) {
        eng::Rect lb = n.localBox();
        w = lb.xmax - lb.xmin;
        h = lb.ymax - lb.ymin;
    } else if (n.kind == eng::Kind::Line) {
        w = v.bounds.xmax - v.bounds.xmin;
        h = v.bounds.ymax - v.bounds.ymin;
    }
    j["x"] = tidy(v.centre.x);
    j["y"] = tidy(v.centre.y);
    j["w"] = tidy(w);
    j["h"] = tidy(h);
    // fmod keeps the sign, so negative angles are lifted by a full turn: 450 gives 90, and -90
    // gives 270.
    double rot = std::fmod(v.rotation, 360.0);
    if (rot < 0)
        rot += 360;
    j["rotation"] = tidy(rot);
    j["alpha"] = tidy(v.alpha);
    if (n.kind != eng::Kind::Image)
        j["fill"] = colorJson(n.fill);
    if (n.stroke && n.strokeWidth > 0) {
        j["stroke"] = colorJson(*n.stroke);
        j["strokeWidth"] = n.strokeWidth;
    }
    j["exposure"] = n.exposure;
    // The node's own blend wins; only when it is Normal does the blend of its picture fill show.
    eng::Blend b = n.blend;
    if (b == eng::Blend::Normal && n.pictureFill)
        b = n.pictureFill->blend;
    j["blend"] = eng::blendName(b);
    j["bounds"] = {tidy(v.bounds.xmin), tidy(v.bounds.ymin), tidy(v.bounds.xmax),
                   tidy(v.bounds.ymax)};
    if (const game::ItemData* item = game::itemData(n)) {
        j["name"] = item->name;
        j["selected"] = item->selected;
    }
    return j;
}

nlohmann::json globalsJson() {
    auto& g = game::globals();
    nlohmann::json j;
    j["_W"] = g._W;
    j["_H"] = g._H;
    j["_hW"] = g._hW;
    j["_hH"] = g._hH;
    j["rateUsPopupFrequency"] = g.rateUsPopupFrequency;
    j["gameRecommText"] = g.gameRecommText;
    j["iTunesLink"] = g.iTunesLink;
    j["googlePlayLink"] = g.googlePlayLink;
    j["iOSAppId"] = g.iOSAppId;
    j["googlePlayPackageName"] = g.googlePlayPackageName;
    j["guideLink"] = g.guideLink;
    j["levelInPlay"] = g.levelInPlay;
    j["sceneToReLoad"] = g.sceneToReLoad;
    // The picture is held weakly: once its node is gone, the name is "".
    std::string exit;
    if (auto n = g.exitPicture.lock())
        exit = pictureName(*n);
    j["exitPicture"] = exit;
    // Starts as an object so that a game without flags gives {} rather than null.
    nlohmann::json flags = nlohmann::json::object();
    for (auto& [k, v] : g.flags)
        flags[k] = v;
    j["flags"] = flags;
    return j;
}

nlohmann::json gameState(eng::Engine& e) {
    nlohmann::json j;
    j["scene"] = e.scenes().currentName();
    j["time_ms"] = std::round(e.nowMs());
    j["settings"] = game::gamesettings();
    nlohmann::json g = globalsJson();
    j["globals"] = {{"levelInPlay", g["levelInPlay"]},
                    {"sceneToReLoad", g["sceneToReLoad"]},
                    {"exitPicture", g["exitPicture"]},
                    {"flags", g["flags"]}};
    j["music"] = e.audio().isPlaying(1) ? "playing" : "stopped";
    nlohmann::json alerts = nlohmann::json::array();
    for (auto& a : e.alerts())
        alerts.push_back({{"title", a.title}, {"message", a.message}, {"buttons", a.buttons}});
    j["alerts"] = alerts;
    nlohmann::json opened = nlohmann::json::array();
    for (auto& o : e.opened()) {
        nlohmann::json r = o.args;
        // The corners become x, y, width and height: (10, 20) to (110, 70) gives [10, 20, 100,
        // 50]. rect and kind are written after the arguments are copied, so they replace arguments
        // of the same name.
        if (o.rect)
            r["rect"] = {o.rect->xmin, o.rect->ymin, o.rect->xmax - o.rect->xmin,
                         o.rect->ymax - o.rect->ymin};
        r["kind"] = o.kind;
        opened.push_back(r);
    }
    j["opened"] = opened;
    // Without a pop-up the key is still there, as null, so a reader can rely on it.
    if (auto& w = e.webPopup())
        j["webPopup"] = {{"url", w->url},
                         {"rect",
                          {w->rect.xmin, w->rect.ymin, w->rect.xmax - w->rect.xmin,
                           w->rect.ymax - w->rect.ymin}}};
    else
        j["webPopup"] = nullptr;
    nlohmann::json objects = nlohmann::json::array();
    for (auto& v : visibleObjects(e))
        objects.push_back(objectJson(v));
    j["objects"] = objects;
    j["quit"] = e.quitRequested();
    // Whether progress is being kept in settings.json, and why not.
    if (game::progressProblem().empty())
        j["progress"] = {{"kept", true}};
    else
        j["progress"] = {{"kept", false}, {"reason", game::progressProblem()}};
    return j;
}

nlohmann::json dumpState(eng::Engine& e, const eng::HeadlessAudio& audio) {
    nlohmann::json j = gameState(e);
    j["sounds"] = touchSoundsPlayed(audio);
    j["audioFiles"] = audio.files;
    return j;
}

} // namespace runner
