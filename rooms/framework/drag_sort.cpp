/*
 * Runs the puzzle of four draggable pictures and wraps it as a room. DragSortRoom::build lays out
 * the views, the bar and the objects; draggableObjects makes such objects around one SortState
 * that their four touch handlers share. A touch passes through handle to began, moved or dropped,
 * and dropped judges the puzzle: it shows globals().exitPicture, which Room::willShow has set, or
 * sends the room to its restart. sortedSoFar and clues give the count and the sides to code
 * outside the gesture.
 */
#include "rooms/framework/drag_sort.h"

#include "game/globals.h"
#include "game/scene_names.h"
#include "game/session.h"
#include "game/timer_transition_cancellation.h"
#include "rooms/framework/zone.h"

#include <memory>

namespace game::dragsort {

namespace {

// One room visit's puzzle: shared by the four objects' handlers, holding weak handles only.
struct SortState {
    int room = 0;
    room::Zone left, right;
    std::array<Side, 4> sides{};
    std::array<eng::NodeRef, 4> objects;
    std::array<eng::Transition, 4> dropIns;
    int count = 0; // right drops so far

    // The gesture under way: the object it drags (1 to 4, 0 for none) and how it began.
    int current = 0;
    int touchId = 0;
    double beganMs = 0;
    eng::Point beganAt;

    eng::NodePtr object(int k) const { return objects[static_cast<std::size_t>(k - 1)].lock(); }
};

// Id, time and position together recognise a begin that another object's handler has already dealt
// with. While no object is taken nothing counts as a repeat, and the search just runs again.
bool sameBegin(const SortState& s, const eng::TouchEvent& ev) {
    return s.current && s.touchId == ev.touchId && s.beganMs == ev.timeMs &&
           s.beganAt.x == ev.pos.x && s.beganAt.y == ev.pos.y;
}

// Every object under the finger hears the touch begin; the lowest of them is taken, once.
void began(SortState& s, const eng::TouchEvent& ev) {
    if (sameBegin(s, ev))
        return;
    // A begin from a second finger ends the drag under way: the first finger's id no longer
    // matches, and its object stays where it was.
    s.current = 0;
    for (int k = 1; k <= 4; ++k) {
        eng::NodePtr n = s.object(k);
        if (n && n->effectivelyVisible() && n->alpha > 0 && n->hitTest(ev.pos)) {
            s.current = k;
            s.touchId = ev.touchId;
            s.beganMs = ev.timeMs;
            s.beganAt = ev.pos;
            s.dropIns[static_cast<std::size_t>(k - 1)].cancel(); // taken mid-drop: it stops
            eng::engine().follow(ev.touchId, n.get()); // fast moves must not leave it behind
            return;
        }
    }
}

void moved(SortState& s, int k, const eng::TouchEvent& ev) {
    eng::NodePtr n = s.object(k);
    if (!n)
        return;
    eng::Point p = ev.pos;
    // x and y are relative to the parent, so the touch goes back through the parent's transform.
    // The object jumps to the finger; the offset of the grab is not kept.
    if (eng::Node* parent = n->parent())
        p = parent->worldTransform().inverse().apply(p);
    n->x = p.x;
    n->y = p.y;
}

void dropped(SortState& s, int k, eng::Point p) {
    eng::NodePtr n = s.object(k);
    if (!n)
        return;
    // The finger's point decides, not the picture's outline. A drop outside both zones leaves the
    // object visible, to be dragged again.
    const bool inLeft = s.left.contains(p), inRight = s.right.contains(p);
    const Side side = s.sides[static_cast<std::size_t>(k - 1)];
    if ((side == Side::Left && inLeft) || (side == Side::Right && inRight)) {
        n->visible = false;
        ++s.count;
    } else if (inLeft || inRight) {
        n->visible = false; // a wrong drop: lost without counting
    }
    if (s.count == 4) {
        if (auto exit = globals().exitPicture.lock())
            exit->visible = true;
        return;
    }
    // Fewer than four right drops: a visible object means play goes on. After three right and one
    // wrong, count is 3 and none is visible, so the room restarts.
    for (int j = 1; j <= 4; ++j)
        if (eng::NodePtr o = s.object(j); o && o->visible)
            return;
    globals().sceneToReLoad = roomSceneName(s.room);
    s.count = 0;
    eng::engine().scenes().gotoScene(kDummyScene);
}

void handle(SortState& s, int k, const eng::TouchEvent& ev) {
    switch (ev.phase) {
    case eng::TouchPhase::Began:
        began(s, ev);
        return;
    case eng::TouchPhase::Moved:
        if (s.current == k && s.touchId == ev.touchId)
            moved(s, k, ev);
        return;
    case eng::TouchPhase::Ended:
        if (s.current == k && s.touchId == ev.touchId) {
            s.current = 0; // the drop is judged once
            dropped(s, k, ev.pos);
        }
        return;
    }
}

// The puzzle of the room shown last, for the solver's view of what the room holds.
struct LatestSort {
    // Weak, so that the state ends with the handlers that own it; sortedSoFar then gives 0.
    std::weak_ptr<SortState> state;
};
std::weak_ptr<SortState>& latestSort() {
    return session().part<LatestSort>().state;
}

} // namespace

int sortedSoFar() {
    auto s = latestSort().lock();
    return s ? s->count : 0;
}

// clues compares tags with this text. Room::name fills only empty tags, so the side survives when
// build names the object.
std::string sideTag(Side side) {
    return side == Side::Left ? "sorts left" : "sorts right";
}

std::vector<eng::NodePtr> draggableObjects(int room, const std::array<Piece, 4>& pieces,
                                           const Zones& z) {
    auto state = std::make_shared<SortState>();
    latestSort() = state;
    state->room = room;
    state->left = {z[0], z[1], z[2], z[3]};
    state->right = {z[4], z[5], z[6], z[7]};
    std::vector<eng::NodePtr> out;
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        auto n = eng::newImage(roomArt(room, pieces[i].file), kPieceSize, kPieceSize, pieceX(k),
                               kStartY);
        state->sides[i] = pieces[i].side;
        state->objects[i] = n;
        n->tag = sideTag(pieces[i].side);
        // The node owns the handler and the handler owns the state, so the state must hold the
        // nodes weakly or none of them would be freed.
        n->addTouchHandler([state, k](eng::TouchEvent& ev) { handle(*state, k, ev); });
        out.push_back(n);
    }
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        state->dropIns[i] = eng::engine().animator().to(out[i], &eng::Node::y, kRestY, kDropMs,
                                                        eng::Easing::ElasticOut);
        stashTransition("DROG" + std::to_string(k), state->dropIns[i]);
    }
    return out;
}

} // namespace game::dragsort

namespace game::room {

DragSortRoom::DragSortRoom(int number, DragSortArt art) : Room(number), art_(std::move(art)) {}

void DragSortRoom::build() {
    addViews(art_.getMainRoom());
    addHomeKey();
    // Only getBriefcase may be left unset: the other functions are called unchecked, and calling
    // an empty std::function throws.
    addBriefcase(art_.getBriefcase ? art_.getBriefcase() : std::vector<ItemSpec>{});
    auto objects = art_.getDraggableObj(art_.zones);
    for (std::size_t k = 0; k < objects.size(); ++k)
        add("object" + std::to_string(k + 1), objects[k]);
    NamedViews exit = art_.getDoorOpen();
    // An exit view is required: without one the room's single row is on an empty name and
    // attachHandlers throws.
    exitView_ = exit.empty() ? std::string() : exit.front().first;
    addViews(exit); // hidden: the main view came first
}

std::vector<Row> DragSortRoom::rows() {
    return {{1, exitView_, anywhere, {}, sound, {advance()}}};
}

// The main view tells which object goes where, so the sorting can be read off the pictures.
std::vector<Clue> DragSortRoom::clues() const {
    eng::Node* main = find(mainView());
    if (!main)
        return {};
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    auto fileName = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    Clue c;
    c.file = fileName(main->file);
    c.kind = ClueKind::Sides;
    c.leftMark = art_.leftMark;
    c.rightMark = art_.rightMark;
    for (int k = 1; k <= 4; ++k)
        if (eng::Node* n = find("object" + std::to_string(k)))
            (n->tag == dragsort::sideTag(dragsort::Side::Left) ? c.left : c.right)
                .push_back(fileName(n->file));
    return {c};
}

std::vector<std::string> DragSortRoom::resetSet() {
    return {mainView(), exitView_};
}

} // namespace game::room
