/*
 * Looks over the whole engine after an event and returns the first broken rule as text, or an
 * empty string. The scene check runs first, because the stash and census checks use the current
 * scene without testing that there is one. Between calls the checker keeps the id of the view last
 * shown, the counts found on arrival and the scene that owns each running stash timer. These
 * belong to one engine, so reset() has to come before a new one is checked.
 */
#include "tests/reliability/storm/storm_checks.h"
#include "engine/services/json_store.h"

#include "game/gamesettings.h"
#include "game/scene_names.h"
#include "game/timer_transition_cancellation.h"

#include <fstream>
#include <sstream>

namespace storm {

namespace {

// The child of the scene layer that holds `n`, or null when `n` is not on the stage.
const eng::Node* sceneViewOf(const eng::Node& n, const eng::Node& sceneLayer) {
    // Climbs until the parent is the scene layer or there is none. A view directly on the layer
    // returns itself; an object in a detached tree or another layer ends at a root and gives null.
    const eng::Node* p = &n;
    while (p->parent() && p->parent() != &sceneLayer)
        p = p->parent();
    return p->parent() == &sceneLayer ? p : nullptr;
}

std::string describe(const eng::Node& n) {
    std::string s = eng::kindName(n.kind);
    if (!n.file.empty())
        s += " " + n.file;
    if (!n.text.empty())
        s += " \"" + n.text + "\"";
    return s;
}

} // namespace

void Checker::reset() {
    shownView_ = 0;
    baselines_.clear();
    timerOwners_.clear();
}

std::string Checker::check(eng::Engine& e) {
    using Part = std::string (Checker::*)(eng::Engine&);
    // The order decides which failure is reported when several rules break at once, and with it
    // the kind that shortening looks for.
    for (Part part : {&Checker::checkScenes, &Checker::checkStashes, &Checker::checkCensus,
                      &Checker::checkSettings})
        if (std::string f = (this->*part)(e); !f.empty())
            return f;
    return "";
}

std::string Checker::checkScenes(eng::Engine& e) {
    auto& sm = e.scenes();
    eng::Scene* cur = sm.current();
    if (!cur)
        return "no scene: nothing is shown";
    if (sm.changePending())
        return "stuck change: a scene change is still pending after the event";
    int visible = 0;
    for (auto& child : e.sceneLayer().children()) {
        // A view is matched by pointer with those of all existing scenes, hidden ones included, so
        // a view left behind by a removed scene finds no owner.
        bool owned = false;
        for (auto& name : sm.existing())
            if (sm.find(name)->viewPtr() == child)
                owned = true;
        if (!owned && !e.webPopup())
            return "orphan view: the stage holds a view of no existing scene";
        if (!owned)
            continue; // the web pop-up's own controls sit above the scenes while it is up
        if (child->visible)
            ++visible;
        // Hidden scenes may keep their views on the stage as long as these are invisible.
        if (child->visible && child != cur->viewPtr())
            return "two scenes: a hidden scene's view is visible beside " + cur->name();
    }
    if (visible != 1 || !cur->view().visible)
        return "no scene: the view of " + cur->name() + " is not shown";
    if (cur->view().parent() != &e.sceneLayer())
        return "no scene: the view of " + cur->name() + " is not on the stage";
    return "";
}

std::string Checker::checkStashes(eng::Engine& e) {
    const eng::Node& current = e.scenes().current()->view();
    for (auto& [key, t] : game::transitionStash()) {
        // The stash does not keep its target alive: lock() gives null once the object is
        // destroyed. That is a fault only while the transition runs; a finished one is passed
        // over.
        eng::NodePtr target = t.target().lock();
        if (t.running() && !target)
            return "stash: running transition " + key + " targets a destroyed object";
        if (!target)
            continue;
        // Null when the target is off the stage. This fails a running transition but not a stopped
        // one.
        const eng::Node* owner = sceneViewOf(*target, e.sceneLayer());
        if (t.running() && owner != &current)
            return "stash: running transition " + key + " targets " + describe(*target) +
                   " outside the scene shown";
        // Reached by stopped transitions too: an entry whose target sits in a hidden scene counts
        // as left over.
        if (owner && owner != &current)
            return "stash: transition " + key + " belongs to a scene that is not shown";
    }
    // A stash timer is owned by the scene shown when it first ran; it must not outlive it.
    for (auto it = timerOwners_.begin(); it != timerOwners_.end();) {
        // Owners of stopped or removed timers are dropped before the loop below, so a key started
        // again later is assigned to the scene shown then.
        auto s = game::timerStash().find(it->first);
        if (s == game::timerStash().end() || !s->second.running())
            it = timerOwners_.erase(it);
        else
            ++it;
    }
    for (auto& [key, t] : game::timerStash()) {
        if (!t.running())
            continue;
        // emplace() leaves an existing entry alone, so the owner stays the scene in which the
        // timer was first seen running.
        auto [it, added] = timerOwners_.emplace(key, current.id);
        if (!added && it->second != current.id)
            return "stash: timer " + key + " outlived the scene that started it";
    }
    if (e.animator().transitionsOnDeadTargets() != 0)
        return "dead target: a running transition targets a destroyed object";
    return "";
}

std::string Checker::checkCensus(eng::Engine& e) {
    Census now{eng::Node::liveNodes(), eng::Node::liveHandlers(), e.keyListenerCount()};
    // Alerts outlive scenes and differ in size: count what the scenes hold, without them.
    Census overlays;
    eng::forEachNode(e.overlayLayer(), [&](eng::Node& n) {
        ++overlays.nodes;
        overlays.handlers += n.touchHandlers().size() + n.tapHandlers().size();
    });
    // These limits apply after every event and to the full totals, alerts included, so they come
    // before the subtraction.
    if (now.nodes > kMaxNodes)
        return "leak: " + std::to_string(now.nodes) + " live objects";
    if (now.handlers > kMaxHandlers)
        return "leak: " + std::to_string(now.handlers) + " live handlers";
    if (now.keyListeners > kMaxKeyListeners)
        return "leak: " + std::to_string(now.keyListeners) + " key listeners";
    eng::Scene* cur = e.scenes().current();
    // The exact comparison is made once per arrival, since play in a scene may add and remove
    // objects.
    if (cur->view().id == shownView_)
        return "";
    shownView_ = cur->view().id;
    now.nodes -= overlays.nodes;
    now.handlers -= overlays.handlers;
    // On arrival in a scene the stage holds only what was just built (and whatever hidden
    // scenes still exist): the same each time the same stage is arrived at.
    std::string stage = cur->name() + " among";
    // The key lists what may change the counts: the existing scenes, the pop-up, the progress and
    // the sound. It reads like "A among A B last 73 sound", and only arrivals with an equal key
    // are compared.
    for (auto& name : e.scenes().existing())
        stage += " " + name;
    stage += e.webPopup() ? " popup" : "";
    stage += " last " + std::to_string(game::lastLevelOpened());
    stage += game::soundOn() ? " sound" : " silent";
    // The first arrival sets the baseline and it is never updated, so growth by a single object on
    // a later visit is reported.
    auto [it, added] = baselines_.emplace(stage, now);
    if (added || it->second == now)
        return "";
    auto show = [](const Census& c) {
        return std::to_string(c.nodes) + " objects, " + std::to_string(c.handlers) + " handlers, " +
               std::to_string(c.keyListeners) + " key listeners";
    };
    return "leak: arriving at " + stage + " finds " + show(now) + ", before " + show(it->second);
}

std::string Checker::checkSettings(eng::Engine& e) {
    e.runAfterFrame(); // as a window's pass ends: the door's save follows the next room's frame
    std::ifstream in(e.store().pathOf(game::kSettingsFile), std::ios::binary);
    if (!in)
        return "settings: settings.json is missing";
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, broken text gives a discarded value, which the next test reports as a
    // failure.
    auto disk = nlohmann::json::parse(ss.str(), nullptr, false);
    if (disk.is_discarded() || !disk.is_object())
        return "settings: settings.json holds no table: " + ss.str().substr(0, 200);
    if (disk != game::gamesettings())
        return "settings: settings.json differs from gamesettings: " + disk.dump() + " vs " +
               game::gamesettings().dump();
    auto last = disk.find("lastLevelOpened");
    // The tests go from missing to type to range, so the number is read only once it is known to
    // be an integer. 73.0 or "73" is refused.
    if (last == disk.end() || !last->is_number_integer() ||
        last->get<long long>() < game::kFirstRoom || last->get<long long>() > game::kLastRoom)
        return "settings: lastLevelOpened is " + (last == disk.end() ? "missing" : last->dump());
    return "";
}

} // namespace storm
