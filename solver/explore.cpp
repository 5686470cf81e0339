/*
 * Searches a room by playing it: no snapshot of the game is kept, only each state's key and the
 * step that led to it, so getting back to a state means a fresh entry and a replay of its path.
 * run drives the search through goTo, perform and stateKey, and at_ tells them which state the
 * live game holds. perform runs the clock until the game is still or a limit is hit, because keys
 * are compared at rest. After the search the winning path is replayed for its descriptions, and
 * the lost states are worked out from the recorded edges.
 */
#include "solver/explore.h"

#include "game/globals.h"
#include "game/scene_names.h"
#include "solver/state_key.h"
#include "solver/step_words.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace solver {

using game::room::Room;

namespace {

constexpr int kSettleLimit = 10; // waits of a second before the room counts as never still
const std::string kSettle = "wait 1000";

Room* currentRoom(eng::Engine& e) {
    return dynamic_cast<Room*>(e.scenes().current());
}

// A node of the search graph, known by its index in states_. parent and via form a tree back to
// state 0, the entry; next also holds edges to states found earlier.
struct State {
    StateKey key;
    int parent = -1;
    Step via; // the step from the parent
    int depth = 0;
    std::vector<int> next;
    bool wins = false;
};

// A scene change counts as Won if it fired a row of this room and as Left if it fired none, unless
// the level in play had already moved on.
enum class Outcome { Stayed, Won, Left };

// Good for one run: states_, fired_ and result_ are filled as it goes and not cleared.
class Explorer {
  public:
    Explorer(Session& s, int room, const ExploreOptions& o) : s_(s), room_(room), o_(o) {}

    RoomResult run();

  private:
    void enter();
    std::vector<Step> described(const std::vector<Step>& path);
    bool entered_ = false;
    bool describing_ = false; // steps record the view, the selection and the items found
    int settle(Action* record);
    Outcome perform(Action& a, Step& step, bool counted = true);
    bool goTo(int state);
    std::vector<Step> pathTo(int state) const;
    void note(const std::string& fault);

    Session& s_;
    int room_;
    ExploreOptions o_;
    RoomResult result_;
    std::vector<State> states_;
    std::unordered_map<StateKey, int, StateKeyHash> index_;
    std::set<int> fired_;
    int at_ = -1; // the state the game is in now, -1 when unknown
    std::vector<runner::Command> settleCommand_ = runner::parseScript(kSettle);
    Action entry_;
    std::vector<game::room::Row> table_;
};

void Explorer::note(const std::string& fault) {
    if (result_.faults.size() < 5)
        result_.faults.push_back(fault);
}

// A fresh visit: as the level select would start it (flags cleared), rebuilt from scratch.
void Explorer::enter() {
    eng::Engine& e = s_.engine;
    while (e.dismissAlert()) {
    }
    e.closeWebPopup();
    auto& g = game::globals();
    g.flags.clear();
    g.levelInPlay = room_;
    const std::string scene = game::roomSceneName(room_);
    // A room already showing is left for the dummy scene, with sceneToReLoad naming the scene to
    // come back to; otherwise the visit would not be a new one.
    if (e.scenes().currentName() == scene) {
        g.sceneToReLoad = scene;
        e.scenes().gotoScene(game::kDummyScene);
    } else {
        e.scenes().gotoScene(scene);
    }
    s_.audio.plays.clear();
    settle(entered_ ? nullptr : &entry_);
    entered_ = true;
    // Rows fired while entering are dropped here, or the first step would be credited with them.
    game::room::takeFiredRows();
    at_ = 0;
}

// Runs the clock until no transition runs; the waits go into `record` when given.
int Explorer::settle(Action* record) {
    int n = 0;
    auto& anim = s_.engine.animator();
    // A lone transition of 2.5 seconds takes three waits and returns 3. At the limit it returns 10
    // even if something still runs.
    while ((anim.runningTransitions() > 0 || anim.runningTimers() > 0) && n < kSettleLimit) {
        for (auto& c : settleCommand_)
            s_.runner.step(c);
        ++n;
        if (record)
            record->lines.push_back(kSettle);
    }
    return n;
}

std::string topView(Room& room) {
    const auto& views = room.viewNames();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (room.isShown(*it)) {
            // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole name is
            // kept.
            const std::string& f = room.get(*it).file;
            return f.substr(f.find_last_of('/') + 1);
        }
    return "";
}

std::vector<std::string> itemsShown(Room& room) {
    std::vector<std::string> out;
    for (auto& n : room.names())
        if (eng::Node* i = room.item(n); i && i->visible)
            out.push_back(n);
    return out;
}

std::string selectedItem(Room& room) {
    for (auto& n : room.names())
        if (room.isSelected(n))
            return n;
    return "";
}

// Plays the compiled commands and appends the settling waits to a.lines only. The commands can
// thus be replayed as they are, while the lines make a full script.
Outcome Explorer::perform(Action& a, Step& step, bool counted) {
    eng::Engine& e = s_.engine;
    Room* room = describing_ ? currentRoom(e) : nullptr;
    if (room) {
        step.view = topView(*room);
        step.selected = selectedItem(*room);
    }
    const auto before = room ? itemsShown(*room) : std::vector<std::string>{};
    if (counted)
        ++result_.actionsTried;
    for (auto& c : a.commands)
        if (std::string f = s_.runner.step(c); !f.empty())
            note("a step failed: " + f);
    // Read before settling, so the verdict does not depend on what the waits do to levelInPlay.
    const bool movedOn = game::globals().levelInPlay == room_ + 1;
    settle(&a);
    // The first settle stops either at rest or at its limit, so any wait needed here means the
    // limit was reached. These waits are not recorded.
    if (settle(nullptr) > 0)
        note("the room never comes to rest");
    for (auto& f : game::room::takeFiredRows())
        if (f.room == room_) {
            step.rows.push_back(f.row);
            fired_.insert(f.row);
        }
    step.action = a;
    const std::string scene = game::roomSceneName(room_);
    if (movedOn || (e.scenes().currentName() != scene && !step.rows.empty()))
        return Outcome::Won;
    if (e.scenes().currentName() != scene)
        return Outcome::Left;
    // Reached only when the room's scene is still shown, so a winning step has an empty got.
    if (Room* now = describing_ ? currentRoom(e) : nullptr) {
        auto after = itemsShown(*now);
        for (auto& i : after)
            if (std::find(before.begin(), before.end(), i) == before.end())
                step.got.push_back(i);
    }
    return Outcome::Stayed;
}

// Follows the parents up and reverses the steps: with 4 reached from 2 and 2 from 0, it gives the
// step into 2, then the step into 4. State 0 gives an empty path.
std::vector<Step> Explorer::pathTo(int state) const {
    std::vector<Step> path;
    for (int s = state; s > 0; s = states_[static_cast<std::size_t>(s)].parent)
        path.push_back(states_[static_cast<std::size_t>(s)].via);
    std::reverse(path.begin(), path.end());
    return path;
}

// Costs nothing when the game is already there; otherwise it replays the whole path from the
// entry. On false the game's state is unknown and no action may be tried from it.
bool Explorer::goTo(int state) {
    if (at_ == state)
        return true;
    enter();
    for (auto& step : pathTo(state)) {
        Step again;
        Action a = step.action;
        // perform appends fresh waits to this copy; the stored step keeps its own lines.
        a.lines.clear();
        perform(a, again, false);
    }
    Room* room = currentRoom(s_.engine);
    // The path must end in the same key as when it was found, or actions tried next would be
    // booked under the wrong state.
    if (!room || !(stateKey(s_.engine, *room) == states_[static_cast<std::size_t>(state)].key)) {
        note("a replay of the same path led elsewhere");
        at_ = -1;
        return false;
    }
    at_ = state;
    return true;
}

// The path played once more, each step with what the guide tells of it.
std::vector<Step> Explorer::described(const std::vector<Step>& path) {
    describing_ = true;
    enter();
    std::vector<Step> out;
    for (auto& step : path) {
        Step again;
        Action a = step.action;
        a.lines.clear();
        perform(a, again, false);
        // The replayed copy holds nothing but waits in its lines, so the stored action with its
        // full script goes back in.
        again.action = step.action;
        again.says = stepWords(again, table_, currentRoom(s_.engine));
        out.push_back(again);
    }
    describing_ = false;
    at_ = -1;
    return out;
}

RoomResult Explorer::run() {
    result_.room = room_;
    game::room::recordFiredRows(true);
    enter();
    result_.entry =
        entry_.lines; // the first entry's waits: the room settles the same way each time
    result_.entry.insert(result_.entry.begin(), "goto " + game::roomSceneName(room_));
    Room* room = currentRoom(s_.engine);
    if (!room || room->number() != room_) {
        note("the room cannot be entered");
        result_.complete = false;
        return result_;
    }
    table_ = room->table();
    result_.keptDeadEnds = room->keptDeadEnds();
    std::vector<int> rowNumbers;
    for (auto& r : room->table())
        rowNumbers.push_back(r.number);
    // The entry must be state 0: enter sets at_ to 0 and pathTo stops there.
    states_.push_back({stateKey(s_.engine, *room), -1, {}, 0, {}, false});
    index_[states_[0].key] = 0;
    int winner = -1;
    Step winStep;
    // states_ is its own queue: new states go to the end, so depths never fall along it. It may
    // reallocate as it grows, hence states_[q] is looked up afresh at each use.
    for (std::size_t q = 0; q < states_.size(); ++q) {
        const int s = static_cast<int>(q);
        if (!goTo(s))
            continue;
        std::vector<Action> actions = actionsIn(s_.engine, *currentRoom(s_.engine));
        for (auto& a : actions)
            compile(a);
        for (auto& a : actions) {
            // Any action that changed the state forces a replay before the next one; those that
            // left it alone do not.
            if (at_ != s && !goTo(s))
                break;
            Step step;
            Outcome out = perform(a, step);
            if (out == Outcome::Won) {
                states_[q].wins = true;
                // The first win found has the fewest steps, because shallower states are tried
                // first. Later wins only mark their states.
                if (winner < 0) {
                    winner = s;
                    winStep = step;
                }
                at_ = -1;
                continue;
            }
            if (out == Outcome::Left) {
                at_ = -1;
                continue;
            }
            Room* now = currentRoom(s_.engine);
            StateKey k = stateKey(s_.engine, *now);
            if (k == states_[q].key) {
                at_ = s;
                continue;
            }
            // The index offered is the one a new state would get, so it is right only if the push
            // below follows.
            auto [it, fresh] = index_.try_emplace(k, static_cast<int>(states_.size()));
            if (fresh) {
                if (states_.size() >= o_.stateLimit) {
                    result_.complete = false;
                    // The key must go again, or a later hit would yield an index with no state
                    // behind it.
                    index_.erase(it);
                    at_ = -1;
                    continue;
                }
                states_.push_back({k, s, step, states_[q].depth + 1, {}, false});
            }
            states_[q].next.push_back(it->second);
            at_ = it->second;
        }
    }
    result_.states = states_.size();
    result_.won = winner >= 0;
    if (result_.won) {
        auto path = pathTo(winner);
        path.push_back(winStep);
        result_.shortest = described(path);
    }
    for (int r : rowNumbers)
        if (!fired_.count(r))
            result_.deadRows.push_back(r);
    // States from which a win can be reached, found backwards from the winning ones.
    std::vector<std::vector<int>> into(states_.size());
    for (std::size_t s = 0; s < states_.size(); ++s)
        for (int n : states_[s].next)
            into[static_cast<std::size_t>(n)].push_back(static_cast<int>(s));
    std::vector<bool> canWin(states_.size(), false);
    std::deque<int> work;
    for (std::size_t s = 0; s < states_.size(); ++s)
        if (states_[s].wins) {
            canWin[s] = true;
            work.push_back(static_cast<int>(s));
        }
    // With edges 0 to 1 and 0 to 2 and a win from 1, the walk marks 1, then 0; 2 has no way to a
    // win and stays unmarked. The canWin test ends the walk on cycles and repeated edges.
    while (!work.empty()) {
        int s = work.front();
        work.pop_front();
        for (int p : into[static_cast<std::size_t>(s)])
            if (!canWin[static_cast<std::size_t>(p)]) {
                canWin[static_cast<std::size_t>(p)] = true;
                work.push_back(p);
            }
    }
    // After an early stop a state may look lost only because its successors were not stored, so
    // none is reported.
    if (result_.complete)
        for (std::size_t s = 0; s < states_.size(); ++s)
            if (!canWin[s])
                result_.softLocks.push_back(pathTo(static_cast<int>(s)));
    game::room::recordFiredRows(false);
    return result_;
}

} // namespace

// comment and last go in verbatim and must bring their own line ends. The recorded waits are among
// the steps' lines.
std::string pathScript(const RoomResult& r, const std::vector<Step>& path,
                       const std::string& comment, const std::string& last) {
    std::string out = comment;
    for (auto& l : r.entry)
        out += l + "\n";
    for (auto& step : path)
        for (auto& l : step.action.lines)
            out += l + "\n";
    out += last;
    return out;
}

RoomResult explore(Session& s, int room, const ExploreOptions& o) {
    return Explorer(s, room, o).run();
}

} // namespace solver
