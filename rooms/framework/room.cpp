/*
 * Turns a room's pictures and tables into a playable scene. willShow clears the last visit, lets
 * build() register nodes by name and takes the table from rows(); didShow attaches the touch, tap
 * and key handlers, and didHide takes them off again. A touch on an item goes to itemTouched,
 * which changes the selection; a touch on an object with rows goes to onObjectTouched, which fires
 * the first row that fits. The Condition and Effect makers at the end produce the entries of those
 * rows and act through the Room's public methods. Names lead to weak handles, so a lookup can come
 * back empty.
 */
#include "rooms/framework/room.h"

#include "game/artassets.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "game/scene_names.h"
#include "game/session.h"
#include "game/sfx.h"
#include "game/timer_transition_cancellation.h"

#include <algorithm>
#include <stdexcept>

namespace game::room {

namespace {
constexpr double kHighlight = 1.2;
constexpr double kSlotY = 390;
// Kept in the session rather than in a Room, so one recording can run across several rooms.
struct FiredRowLog {
    std::vector<FiredRow> rows;
    bool recording = false;
};
FiredRowLog& firedRowLog() {
    return session().part<FiredRowLog>();
}
} // namespace

// Switching in either direction also empties the log.
void recordFiredRows(bool on) {
    firedRowLog().recording = on;
    firedRowLog().rows.clear();
}

// selectedOrOpened and useUpOpening both build the counter's name here, so they cannot drift
// apart. willShow clears the counters, which shuts the way again on the next visit.
std::string openedBy(const std::string& item) {
    return "opened by " + item;
}

std::vector<FiredRow> takeFiredRows() {
    return std::exchange(firedRowLog().rows, {});
}

Room::Room(int number) : number_(number) {}
Room::~Room() = default;

std::string Room::art(const std::string& file) const {
    return roomArt(number_, file);
}

// ---- phases ----

void Room::willShow() {
    eng::engine().setBackdrop(art(kBackdrop));
    // The same Room can be shown again, so what the last visit registered goes first. mainView_
    // has to be empty here, or addViews would not take the first new view as the main one.
    view().clear();
    named_.clear();
    order_.clear();
    views_.clear();
    mainView_.clear();
    itemNames_.clear();
    itemSpecs_.clear();
    secondHandlers_.clear();
    selectionCloseUps_.clear();
    tapDevices_.clear();
    counters_.clear();
    puzzle_ = {};
    pieceCount_ = 0;
    build();
    // Comes after build() because a table may use names that build() finds out, as DragSortRoom
    // does with its exit view.
    rows_ = rows();
    std::string exit = exitPicture();
    if (!exit.empty())
        globals().exitPicture = named_[exit];
}

void Room::didShow() {
    eng::engine().scenes().removeHidden();
    attachHandlers();
    keyListener_ =
        eng::engine().addKeyListener([this](const eng::KeyEvent& k) { return onBackKey(k); });
    // The door leads into the next room: idle time makes its first frame's pictures.
    eng::engine().expectScene(number_ < kLastRoom ? roomSceneName(number_ + 1) : std::string());
    onShown();
}

// Undoes didShow. The handlers and the key listener capture `this`, so they must not stay
// registered beyond the scene's showing.
void Room::didHide() {
    eng::engine().setBackdrop("");
    detachHandlers();
    eng::engine().removeKeyListener(keyListener_);
    keyListener_ = 0;
    cancelAllTransitions();
    cancelAllTimers();
}

void Room::destroy() {
    view().clear();
    named_.clear();
}

// ---- building ----

eng::NodePtr Room::add(const std::string& name, eng::NodePtr node) {
    view().insert(node);
    if (!name.empty())
        this->name(name, node);
    return node;
}

// Giving a name again keeps its first place in order_ but points it at the new node. A tag that is
// already set is left alone.
void Room::name(const std::string& name, const eng::NodePtr& node) {
    if (!named_.count(name))
        order_.push_back(name);
    named_[name] = node;
    if (node->tag.empty())
        node->tag = name;
}

void Room::addViews(const std::vector<std::pair<std::string, eng::NodePtr>>& views) {
    for (auto& [letter, node] : views) {
        // Only the first view of the visit becomes the main view, even over several calls: after
        // {A, B} and then {Z}, A is visible while B and Z are hidden.
        if (mainView_.empty())
            mainView_ = letter;
        node->visible = letter == mainView_;
        views_.push_back(letter);
        add(letter, node);
    }
}

void Room::addHomeKey() {
    auto home = getHomeKey();
    // The group is inserted without a name; the picture inside it gets the name, since that is the
    // node attachHandlers puts the menu question on.
    add("", home.group);
    name("homeKey", home.picture);
}

void Room::addBar() {
    for (int k = 1; k <= 5; ++k)
        add("", eng::newImage("assets/briefcase.jpg", 50, 50, slotCentre(k).x, kSlotY));
}

// Item names must differ: a repeated name would stand twice in itemNames_, and attachHandlers
// would then put two item handlers on the later node, so one touch would toggle it twice.
void Room::addItem(const ItemSpec& item) {
    eng::Point c = slotCentre(item.slot);
    auto n = eng::newImage(art(item.file), item.w, item.h, c.x, c.y);
    n->visible = false;
    n->userData = ItemData{item.name};
    n->exposure = 0;
    itemNames_.push_back(item.name);
    itemSpecs_[item.name] = item;
    add(item.name, n);
}

void Room::addBriefcase(const std::vector<ItemSpec>& items) {
    addBar();
    for (auto& i : items)
        addItem(i);
}

void Room::addPanel(eng::NodePtr panel, eng::NodePtr check) {
    panel->visible = false;
    add("panel", panel);
    // A panel may come without a check button; setPanelOpen then finds no "check" and moves the
    // panel alone.
    if (check) {
        check->visible = false;
        add("check", check);
    }
}

void Room::addTiles(const std::string& name, eng::NodePtr group, Puzzle puzzle) {
    group->visible = true;
    add(name, group);
    for (std::size_t k = 0; k < puzzle.tiles.size(); ++k)
        if (auto n = puzzle.tiles[k].node.lock())
            this->name(name + std::to_string(k + 1), n);
    // Moved last, since the loop above still reads the tiles. It replaces any puzzle added before:
    // a room holds one at a time.
    addPuzzle(std::move(puzzle));
}

// ---- lookup ----

eng::Node* Room::find(const std::string& name) const {
    auto it = named_.find(name);
    if (it == named_.end())
        return nullptr;
    // The raw pointer does not keep the node alive. Look it up again for each use instead of
    // storing it.
    return it->second.lock().get();
}

// The table phrases go through here, so a misspelt name throws with the room's number instead of
// being passed over.
eng::Node& Room::get(const std::string& name) const {
    eng::Node* n = find(name);
    if (!n)
        throw std::logic_error("room " + std::to_string(number_) + " has no object " + name);
    return *n;
}

// Reads the node's own flag and not its parents', so a visible part of a hidden group counts as
// shown. A missing name counts as not shown.
bool Room::isShown(const std::string& name) const {
    eng::Node* n = find(name);
    return n && n->visible;
}

// Answers only for names given through addItem; a view's name gives null even though find would
// know it.
eng::Node* Room::item(const std::string& name) const {
    return itemSpecs_.count(name) ? find(name) : nullptr;
}

bool Room::isSelected(const std::string& item) const {
    eng::Node* n = this->item(item);
    return n && isSelectedItem(*n);
}

std::vector<std::string> Room::names() const {
    return order_;
}

std::vector<std::string> Room::tapDeviceNames() const {
    std::vector<std::string> out;
    for (auto& [name, device] : tapDevices_)
        out.push_back(name);
    return out;
}

std::string Room::heldState() const {
    // Above the threshold plus one, piece counts are alike: a selecting tap can no longer
    // land on the threshold, so the pieces never join again.
    const int threshold = pieceThreshold();
    // With a threshold of 4, counts of 5 and 9 both read as 5, while 3 and 4 stay distinct.
    // Without a threshold the count is written as it is.
    const int pieces = threshold > 0 ? std::min(pieceCount_, threshold + 1) : pieceCount_;
    std::string s = "pieces " + std::to_string(pieces);
    for (auto& [name, value] : counters_)
        s += ";" + name + " " + std::to_string(value);
    s += ";tiles";
    for (auto& t : puzzle_.tiles)
        s += " " + std::to_string(t.listPos);
    return s;
}

std::string Room::keptDeadEnds() const {
    // Once the right code is in, sliding the pad in shows nothing: the back key, which hides
    // what the code opened, leaves no way to show it again during the visit.
    return padCode_.empty() ? "" : "the solved number pad shows nothing again";
}

eng::Point Room::slotCentre(int slot) const {
    // Slot 1 lies at x 30 and slot 5 at 30 + 50 * 4 = 230. The number is not checked against the
    // five slots of the bar.
    return {30.0 + 50.0 * (slot - 1), kSlotY};
}

// ---- phrases ----

void Room::setVisible(const std::string& name, bool visible) {
    get(name).visible = visible;
}
// Hides the item but leaves it selected, so a `selected` condition on it still holds until
// something deselects it. useUpAndDeselectItem ends both.
void Room::useUpItem(const std::string& item) {
    get(item).visible = false;
}

void Room::useUpAndDeselectItem(const std::string& item) {
    eng::Node& n = get(item);
    n.visible = false;
    setSelected(n, false);
    n.exposure = 0;
}

void Room::setPanelOpen(bool open) {
    setVisible("panel", open);
    if (has("check"))
        setVisible("check", open);
}

void Room::deselectAll() {
    for (auto& name : itemNames_)
        if (eng::Node* n = find(name); n && itemSpecs_.at(name).deselectedWithAll) {
            setSelected(*n, false);
            n->exposure = 0;
        }
}

// Does not touch the other items; itemTouched calls deselectAll first to keep the selection to
// one.
void Room::select(const std::string& item) {
    eng::Node& n = get(item);
    setSelected(n, true);
    n.exposure = kHighlight;
}

void Room::deselectItem(const std::string& item) {
    eng::Node& n = get(item);
    setSelected(n, false);
    n.exposure = 0;
}

void Room::advanceToNextRoom() {
    sfx::playTouchSound();
    auto& g = globals();
    g.levelInPlay += 1;
    // The maximum keeps progress when an earlier room is replayed: going from 3 to 4 with 9
    // already opened leaves 9 stored.
    gamesettings()["lastLevelOpened"] = std::max(g.levelInPlay, lastLevelOpened());
    saveSettingsAfterFrame();
    eng::engine().scenes().gotoScene(roomSceneName(g.levelInPlay));
}

// Undoes putAt, going back to the slot and size of the item's ItemSpec.
void Room::putInSlot(const std::string& item) {
    eng::Node& n = get(item);
    const ItemSpec& s = itemSpecs_.at(item);
    eng::Point c = slotCentre(s.slot);
    n.x = c.x;
    n.y = c.y;
    n.w = s.w;
    n.h = s.h;
}

void Room::putAt(const std::string& item, eng::Point centre, double w, double h) {
    eng::Node& n = get(item);
    n.x = centre.x;
    n.y = centre.y;
    n.w = w;
    n.h = h;
}

void Room::setHighlight(const std::string& item, bool on) {
    get(item).exposure = on ? kHighlight : 0;
}

// The flag lives in globals, so willShow's clearing leaves it alone. A puzzle without a flag name
// stores nothing and reads as false, which makes flagFalse hold.
void Room::setFlag(bool value) {
    if (!puzzle_.flag.empty())
        globals().flags[puzzle_.flag] = value;
}

bool Room::flagValue() const {
    return !puzzle_.flag.empty() && globals().flag(puzzle_.flag);
}

// The room's own rule wins if there is one. Otherwise every solution entry must match: {1, 3} and
// {2, 1} need tile 1 at 3 and tile 2 at 1, and tiles not listed may stand anywhere. An empty
// solution is never solved. Stepping away from the solution turns the flag off again.
void Room::recomputeFlag() {
    bool solved;
    if (puzzle_.solved) {
        solved = puzzle_.solved(*this);
    } else {
        solved = !puzzle_.solution.empty();
        for (auto& s : puzzle_.solution)
            if (puzzle_.tiles.at(static_cast<std::size_t>(s.tile - 1)).listPos != s.pos)
                solved = false;
    }
    setFlag(solved);
}

void Room::stepTile(int k) {
    Tile& t = tile(k);
    // Positions run from 1 to length: with length 4, 3 gives 4, and 4 gives 4 % 4 + 1 = 1. Without
    // a `next` function length must not be 0, as the remainder would be undefined.
    t.listPos = t.next ? t.next(t.listPos) : (t.listPos % t.length) + 1;
    if (t.look)
        t.look(t.listPos);
    // Runs before the flag is computed so that a `solved` rule can rely on a counter updated here.
    if (puzzle_.afterStep)
        puzzle_.afterStep(*this, k);
    recomputeFlag();
}

// ---- handlers ----

void Room::attach(eng::Node& n, eng::TouchHandler fn) {
    // The id is kept with a weak handle so that detachHandlers can take the handler off, or skip a
    // node that has gone.
    attached_.emplace_back(n.weak_from_this(), n.addTouchHandler(std::move(fn)));
}

void Room::attachHandlers() {
    // The tiles step on taps; their handlers belong to the puzzle's objects.
    for (std::size_t k = 0; k < puzzle_.tiles.size(); ++k) {
        if (!puzzle_.tiles[k].takesTaps)
            continue;
        int index = static_cast<int>(k) + 1;
        std::vector<eng::NodeRef> receivers = {puzzle_.tiles[k].node};
        for (auto& other : puzzle_.tiles[k].alsoTapped)
            receivers.push_back(other);
        for (auto& ref : receivers)
            if (auto n = ref.lock())
                attached_.emplace_back(
                    n, n->addTapHandler([this, index](eng::TouchEvent&) { stepTile(index); }));
    }
    for (auto& [name, device] : tapDevices_) {
        auto fn = device; // clang 14 cannot capture a structured binding
        // A device on a missing object is passed over, unlike a row, which throws below.
        if (eng::Node* n = find(name))
            attached_.emplace_back(
                n->weak_from_this(),
                n->addTapHandler([this, fn](eng::TouchEvent& ev) { fn(*this, ev.pos); }));
    }
    // Items: the item handler, then their second handlers, then any rows on them.
    for (auto& name : itemNames_) {
        eng::Node* n = find(name);
        if (!n)
            continue;
        attach(*n, [this, name](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended)
                itemTouched(name);
        });
        if (auto it = secondHandlers_.find(name); it != secondHandlers_.end())
            for (auto& fn : it->second)
                attach(*n, [this, name, fn](eng::TouchEvent& ev) {
                    if (ev.phase != eng::TouchPhase::Ended)
                        return;
                    // itemTouched has run by now, so this reads the selection as the touch left
                    // it, not as it was before.
                    if (eng::Node* i = item(name))
                        fn(*this, isSelectedItem(*i));
                });
    }
    // Each object gets one handler however many rows it has, because onObjectTouched searches the
    // whole table itself; one per row would repeat that search and could fire several rows for one
    // touch.
    std::vector<std::string> withRows;
    for (auto& r : rows_)
        if (std::find(withRows.begin(), withRows.end(), r.on) == withRows.end())
            withRows.push_back(r.on);
    for (auto& name : withRows) {
        eng::Node* n = find(name);
        if (!n)
            throw std::logic_error("room " + std::to_string(number_) + ": a row is on " + name +
                                   ", which the room does not have");
        attach(*n, [this, name](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended)
                onObjectTouched(name, ev);
        });
    }
    if (eng::Node* home = find("homeKey")) {
        attach(*home, [](eng::TouchEvent& ev) {
            if (ev.phase != eng::TouchPhase::Ended)
                return;
            eng::engine().showAlert("Main Menu", "Would you like to go back to main menu?",
                                    {"No, Thanks", "Yes"}, [](int button) {
                                        // Buttons count from 1, so 2 is "Yes"; the other answer
                                        // just closes the question.
                                        if (button == 2)
                                            eng::engine().scenes().gotoScene(kMenuScene);
                                    });
        });
    }
}

void Room::detachHandlers() {
    for (auto& [ref, id] : attached_) {
        if (auto n = ref.lock()) {
            // attached_ does not tell touch handlers from tap handlers, so both removals are tried
            // with the id.
            n->removeTouchHandler(id);
            n->removeTapHandler(id);
        }
    }
    attached_.clear();
}

// Table order is priority. If row 1 needs the key selected and row 2 on the same object needs
// nothing, a touch with the key fires row 1 and a touch without it falls through to row 2.
void Room::onObjectTouched(const std::string& name, const eng::TouchEvent& ev) {
    // Stored before the rows are tried, so conditions and effects can both ask where the touch
    // ended.
    touchPoint_ = ev.pos;
    for (auto& r : rows_) {
        if (r.on != name || !r.where.holds(ev.pos))
            continue;
        bool ok = true;
        for (auto& c : r.needs)
            if (!c.holds(*this)) {
                ok = false;
                break;
            }
        if (!ok)
            continue;
        // An effect that plays the touch sound itself, such as advance, silences the row's own, so
        // it is heard once.
        bool effectSounds = std::any_of(r.effects.begin(), r.effects.end(),
                                        [](const Effect& e) { return e.playsTouchSound; });
        if (firedRowLog().recording)
            firedRowLog().rows.push_back({number_, r.number});
        if (r.sound && !effectSounds)
            sfx::playTouchSound();
        for (auto& e : r.effects)
            e.run(*this);
        // Stop after one row: its effects may have changed the selection or the views, and a later
        // row could now fit the same touch.
        return;
    }
}

void Room::itemTouched(const std::string& name) {
    eng::Node* n = item(name);
    if (!n)
        return;
    const bool was = isSelectedItem(*n);
    // The room's hook comes first and, by returning true, replaces everything below, including the
    // piece count and the sound.
    if (onItemTouched(name, was))
        return;
    switch (itemSpecs_.at(name).kind) {
    case ItemKind::Inert:
        return;
    // The count rises with each selecting touch and is not lowered when another piece takes over
    // the selection. With a threshold of 3, touching A, B and C in turn counts 1, 2, 3 and joins
    // them, though only C is selected. Touching C again instead of going on lowers the count by
    // one.
    case ItemKind::Piece:
        if (!was) {
            deselectAll();
            ++pieceCount_;
            select(name);
            sfx::playTouchSound();
            if (pieceCount_ == pieceThreshold())
                onPiecesJoined();
        } else {
            --pieceCount_;
            deselectAll();
        }
        return;
    case ItemKind::Standard:
        if (!was) {
            deselectAll();
            select(name);
            if (auto c = selectionCloseUps_.find(name); c != selectionCloseUps_.end())
                setVisible(c->second, true);
            onItemSelected(name);
            sfx::playTouchSound();
        } else {
            if (auto c = selectionCloseUps_.find(name); c != selectionCloseUps_.end())
                setVisible(c->second, false);
            // Called while the item is still selected, so the hook can act on the old state.
            onItemDeselecting(name);
            deselectAll();
            deselectItem(name); // also an item that deselecting all leaves selected
        }
        return;
    }
}

void Room::closeUpOf(const std::string& item, const std::string& closeUp, bool withOwnSound) {
    // Runs on touches of this item only: selecting another item deselects this one but leaves its
    // close-up showing.
    itemSecondHandler(item, [closeUp, withOwnSound](Room& r, bool nowSelected) {
        if (nowSelected) {
            if (withOwnSound)
                sfx::playTouchSound();
            r.setVisible(closeUp, true);
        } else {
            r.setVisible(closeUp, false);
        }
    });
}

void Room::closeUpWithSelection(const std::string& item, const std::string& closeUp) {
    // One close-up per item: a second call replaces the first, whereas closeUpOf adds a further
    // handler each time.
    selectionCloseUps_[item] = closeUp;
}

void Room::onTapOf(const std::string& name, std::function<void(Room&, eng::Point)> fn) {
    // Register devices and second handlers in build(): willShow clears both lists before it, and
    // attachHandlers reads them once in didShow, before onShown runs.
    tapDevices_.emplace_back(name, std::move(fn));
}

void Room::itemSecondHandler(const std::string& item,
                             std::function<void(Room&, bool nowSelected)> fn) {
    secondHandlers_[item].push_back(std::move(fn));
}

bool Room::onBackKey(const eng::KeyEvent& ev) {
    if (ev.key != "back")
        return false;
    if (ev.phase == eng::KeyPhase::Down)
        return true; // consumed: the system does not leave the app
    // Only the main view's own flag counts, so with another view lying over a visible main view
    // the key still leads to the menu.
    if (isShown(mainView_)) {
        eng::engine().scenes().gotoScene(kMenuScene);
        return true;
    }
    sfx::playTouchSound();
    for (auto& name : resetSet())
        setVisible(name, false);
    // Must follow the loop, since a reset set may list the main view too, as DragSortRoom's does.
    // Names in the set have to exist, or setVisible throws.
    setVisible(mainView_, true);
    return true;
}

// ---- phrases as table entries ----

Condition selected(const std::string& item) {
    return {[item](Room& r) { return r.isSelected(item); }, item + " selected", item};
}
Condition flagTrue() {
    return {[](Room& r) { return r.flagValue(); }, "flag true", ""};
}
Condition flagFalse() {
    return {[](Room& r) { return !r.flagValue(); }, "flag false", ""};
}
Condition shown(const std::string& name) {
    return {[name](Room& r) { return r.isShown(name); }, name + " shown", ""};
}
Condition hidden(const std::string& name) {
    // Also holds for a name the room does not have, so a misspelling here raises no error.
    return {[name](Room& r) { return !r.isShown(name); }, name + " hidden", ""};
}
Condition counterIs(const std::string& counter, int value) {
    // counter() creates a missing counter at 0, so one that was never set equals 0.
    return {[counter, value](Room& r) { return r.counter(counter) == value; },
            counter + " " + std::to_string(value), ""};
}
Condition selectedOrOpened(const std::string& item) {
    return {[item](Room& r) { return r.isSelected(item) || r.counter(openedBy(item)) == 1; },
            item + " selected, or the way it opened", item};
}
// Sets the counter that selectedOrOpened tests, so the way stays open after the item is
// deselected.
Effect useUpOpening(const std::string& item) {
    return {[item](Room& r) {
                r.useUpItem(item);
                r.counter(openedBy(item)) = 1;
            },
            EffectKind::UseUp, item};
}
Condition when(std::string text, std::function<bool(Room&)> holds) {
    return {std::move(holds), std::move(text), ""};
}

Effect hide(const std::string& name) {
    return {[name](Room& r) { r.setVisible(name, false); }, EffectKind::Hide, name};
}
Effect show(const std::string& name) {
    return {[name](Room& r) { r.setVisible(name, true); }, EffectKind::Show, name};
}
// Runs just as show does; only the kind differs, for code that reads the table.
Effect showItem(const std::string& item) {
    return {[item](Room& r) { r.setVisible(item, true); }, EffectKind::ShowItem, item};
}
Effect useUp(const std::string& item) {
    return {[item](Room& r) { r.useUpItem(item); }, EffectKind::UseUp, item};
}
Effect useUpAndDeselect(const std::string& item) {
    return {[item](Room& r) { r.useUpAndDeselectItem(item); }, EffectKind::UseUpAndDeselect, item};
}
Effect deselect(const std::string& item) {
    return {[item](Room& r) { r.deselectItem(item); }, EffectKind::Other, item};
}
Effect openPanel() {
    return {[](Room& r) { r.setPanelOpen(true); }, EffectKind::OpenPanel, "panel"};
}
Effect closePanel() {
    return {[](Room& r) { r.setPanelOpen(false); }, EffectKind::ClosePanel, "panel"};
}
Effect advance() {
    // The last field marks that advanceToNextRoom plays the touch sound, which keeps
    // onObjectTouched from adding one.
    return {[](Room& r) { r.advanceToNextRoom(); }, EffectKind::Advance, "", true};
}
Effect setCounter(const std::string& counter, int value) {
    return {[counter, value](Room& r) { r.counter(counter) = value; }, EffectKind::Other, counter};
}
// playsTouchSound stays false here. If fn plays the touch sound itself, set that field on the
// returned effect or make the row silent, or the sound plays twice.
Effect run(std::function<void(Room&)> fn) {
    return {std::move(fn), EffectKind::Other, ""};
}

} // namespace game::room
