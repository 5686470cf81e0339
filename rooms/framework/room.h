#pragma once
// The room scene framework. A room is a scene whose objects are built by its art module and
// registered here by name (views by their letter, items by their `name`, "panel", "check",
// overlays by the names the room gives them), and whose behaviour is its transition table:
// rows of (object, zone, requirements, sound, effects). The framework supplies the item
// handler, the row matching, the tiles, the back key, the home button and the advance.

#include "engine/display/node.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "rooms/framework/clue.h"
#include "rooms/framework/zone.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::room {

class Room;

// The picture behind every room's stage: the room's floor and walls going on under the
// inventory bar and on the letterbox bars.
inline const std::string kBackdrop = "backdrop.jpg";

// A requirement of a row. `text` says it for hints and pictures ("chisel selected").
struct Condition {
    std::function<bool(Room&)> holds;
    std::string text;
    std::string item; // the item it asks to be selected, if any
};

enum class EffectKind {
    Hide,
    Show,
    ShowItem,
    UseUp,
    UseUpAndDeselect,
    OpenPanel,
    ClosePanel,
    Advance,
    Other
};

// An effect of a row, performed in order.
struct Effect {
    std::function<void(Room&)> run;
    EffectKind kind = EffectKind::Other;
    std::string target;           // the object it names, if any
    bool playsTouchSound = false; // begins with the touch sound (advance, slide-in, leaving)
};

struct Row {
    int number = 0;
    std::string on; // the object touched
    Where where;
    std::vector<Condition> needs;
    bool sound = false;
    std::vector<Effect> effects;
};

// Item behaviour on a touch.
enum class ItemKind { Standard, Inert, Piece };

struct ItemSpec {
    std::string name;
    std::string file; // under the room's art folder
    int slot = 1;
    double w = 40, h = 40;
    ItemKind kind = ItemKind::Standard;
    // false: deselecting all items leaves this one as it is (an item that keeps its selection
    // once it has been used, whatever is selected after it).
    bool deselectedWithAll = true;
};

// A tile that steps through a list on each tap.
struct Tile {
    eng::NodeRef node;
    int listPos = 1;
    int length = 1;
    std::function<void(int pos)> look; // takes the look of entry pos
    std::function<int(int pos)> next;  // the entry after pos (default: pos + 1, wrapping)
    bool takesTaps = true;             // false: a fixed tile that shows its entry and never steps
    // Further objects whose taps step this tile (a tile drawn as one of several pictures, of
    // which only the shown one can be hit).
    std::vector<eng::NodeRef> alsoTapped;
};

struct SolutionEntry {
    int tile; // 1-based
    int pos;
};

// The room's puzzle: its tiles, their solution and the flag they set.
struct Puzzle {
    std::vector<Tile> tiles;
    std::vector<SolutionEntry> solution;
    std::string flag; // levelNNpuzzleMCompleted
    // Replaces the standard flag computation where the room has its own rule.
    std::function<bool(Room&)> solved;
    // Runs after a tile stepped and before the flag is computed (a room's own counter).
    std::function<void(Room&, int tile)> afterStep;
};

class Room : public eng::Scene {
  public:
    explicit Room(int number);
    ~Room() override;

    int number() const { return number_; }
    std::string art(const std::string& file) const; // assets/rooms/roomNN/<file>

    // Scene phases: the framework's rules; rooms hook in through build(), rows() and the
    // virtual hooks below.
    void willShow() override;
    void didShow() override;
    void didHide() override;
    void destroy() override;

    // ---- building (called from build(), in layering order) ----
    // Adds an object on top of what was added before and names it (an empty name: unnamed).
    eng::NodePtr add(const std::string& name, eng::NodePtr node);
    // Adds views, main view first; each named by its letter. The first view ever added is the
    // main view; views are hidden except the main view.
    void addViews(const std::vector<std::pair<std::string, eng::NodePtr>>& views);
    // The home button of artassets.
    void addHomeKey();
    // The inventory bar and the items, each hidden, not selected, highlight 0.
    void addBriefcase(const std::vector<ItemSpec>& items);
    void addBar();
    void addItem(const ItemSpec& item);
    // A panel group (hidden) and its check button (hidden), named "panel" and "check".
    void addPanel(eng::NodePtr panel, eng::NodePtr check);
    void addPuzzle(Puzzle puzzle) { puzzle_ = std::move(puzzle); }
    // Tiles lying straight on the room (no panel), shown: the group goes on top, named `name`,
    // and tile k is named `name` followed by k ("fan1"), so that a reset set can list them.
    void addTiles(const std::string& name, eng::NodePtr group, Puzzle puzzle);
    // Names an object without adding it (a part of a group already added).
    void name(const std::string& name, const eng::NodePtr& node);

    // ---- lookup ----
    eng::Node* find(const std::string& name) const;
    eng::Node& get(const std::string& name) const; // throws when missing
    bool has(const std::string& name) const { return find(name) != nullptr; }
    bool isShown(const std::string& name) const;
    eng::Node* item(const std::string& name) const;
    bool isSelected(const std::string& item) const;
    int& counter(const std::string& name) { return counters_[name]; }
    Puzzle& puzzle() { return puzzle_; }
    const Puzzle& puzzle() const { return puzzle_; }
    Tile& tile(int k) { return puzzle_.tiles.at(static_cast<std::size_t>(k - 1)); }
    const std::string& mainView() const { return mainView_; }
    const std::vector<std::string>& viewNames() const { return views_; }
    const std::vector<Row>& table() const { return rows_; }
    // What the back key hides (the room's reset set).
    std::vector<std::string> resetNames() { return resetSet(); }
    // The objects whose taps work a device of the room's own (onTapOf), in the order given.
    std::vector<std::string> tapDeviceNames() const;
    std::vector<std::string> names() const;

    // ---- for the solver, which plays the room through the engine ----
    // What the room holds beyond its objects' looks: counters, the piece count, tile entries.
    std::string heldState() const;
    // Areas where the room's own devices tell touches apart (a clock's face, a grid's cells),
    // beside the zones of its rows.
    virtual std::vector<Zone> deviceAreas() const { return {}; }
    // Why the room's own rules let a visit reach states from which its door can no longer be
    // opened (the player leaves by the home button and starts the room again), or "" when
    // they do not. The solver reports such states and does not count them as faults.
    virtual std::string keptDeadEnds() const;

    // ---- the phrases of the tables ----
    void setVisible(const std::string& name, bool visible);
    void useUpItem(const std::string& item);
    void useUpAndDeselectItem(const std::string& item);
    void setPanelOpen(bool open);
    void advanceToNextRoom();
    void deselectAll();
    void select(const std::string& item);       // selected, highlight 1.2
    void deselectItem(const std::string& item); // not selected, highlight 0
    void setFlag(bool value);
    bool flagValue() const;
    void stepTile(int k);
    void recomputeFlag();
    // Puts an item back into its slot at its table size.
    void putInSlot(const std::string& item);
    // Places an item elsewhere (a cell of a grid), centred on `centre` at w x h.
    void putAt(const std::string& item, eng::Point centre, double w, double h);
    // Highlight 1.2 or 0, leaving `selected` as it is.
    void setHighlight(const std::string& item, bool on);
    // Where the touch being handled by a row ended.
    eng::Point touchPoint() const { return touchPoint_; }
    eng::Point slotCentre(int slot) const;

  protected:
    // Builds the room's objects in layering order (art factories, then addHomeKey, ...).
    virtual void build() = 0;
    // The room's transition table.
    virtual std::vector<Row> rows() = 0;
    // The reset set: what the back key hides before it shows the main view.
    virtual std::vector<std::string> resetSet() = 0;
    // What the room stores in `exitPicture` when it is shown ("" for nothing).
    virtual std::string exitPicture() { return ""; }

  public:
    // Clues that the room's pictures carry, for the pictures the game generates for itself.
    // Called on the built room, so that a clue can be derived from the room's own data.
    virtual std::vector<Clue> clues() const { return {}; }
    // The number pad's code, once the room has one.
    const std::string& padCode() const { return padCode_; }
    void setPadCode(std::string code) { padCode_ = std::move(code); }
    // Sizes at which the room also draws some of its pictures besides the size it builds them
    // at (a letter shrunk into a grid cell), for the list of assets.
    struct DrawnSize {
        std::string file; // under the room's art folder
        double w = 0, h = 0;
    };
    virtual std::vector<DrawnSize> alsoDrawnAt() const { return {}; }

  protected:
    // Hooks of the item handler. Return true from onItemTouched to handle the touch alone.
    virtual bool onItemTouched(const std::string& /*item*/, bool /*wasSelected*/) { return false; }
    // After a standard selection, before its touch sound.
    virtual void onItemSelected(const std::string& /*item*/) {}
    // Before a selected item's touch deselects all items.
    virtual void onItemDeselecting(const std::string& /*item*/) {}
    // The piece count reached the threshold.
    virtual void onPiecesJoined() {}
    virtual int pieceThreshold() const { return 0; }
    // Extra per-room set-up once shown (after the standard handlers are attached).
    virtual void onShown() {}

    // A close-up that shows while its item is selected: the item's second handler.
    // withOwnSound: the close-up plays the touch sound itself when shown (the rule), or
    // comes with the selection's sound alone.
    void closeUpOf(const std::string& item, const std::string& closeUp, bool withOwnSound = true);
    // A second touch handler for an item, attached after the item handler.
    void itemSecondHandler(const std::string& item,
                           std::function<void(Room&, bool nowSelected)> fn);
    // A close-up that is part of the item's own selection: selecting the item also shows it
    // (with the selection's touch sound alone), and touching the selected item hides it before
    // all items are deselected.
    void closeUpWithSelection(const std::string& item, const std::string& closeUp);
    // A device of the room's own worked by taps on one of its objects (a clock face): `fn` gets
    // the point of each tap. Attached and detached with the room's other handlers.
    void onTapOf(const std::string& name, std::function<void(Room&, eng::Point)> fn);

  private:
    void attachHandlers();
    void detachHandlers();
    void onObjectTouched(const std::string& name, const eng::TouchEvent& ev);
    void itemTouched(const std::string& name);
    bool onBackKey(const eng::KeyEvent& ev);
    void attach(eng::Node& n, eng::TouchHandler fn);

    int number_;
    std::map<std::string, eng::NodeRef> named_;
    std::vector<std::string> order_; // names in the order they were given
    std::vector<std::string> views_;
    std::string mainView_;
    std::vector<std::string> itemNames_;
    std::map<std::string, ItemSpec> itemSpecs_;
    std::map<std::string, std::vector<std::function<void(Room&, bool)>>> secondHandlers_;
    std::map<std::string, std::string> selectionCloseUps_;
    std::vector<std::pair<std::string, std::function<void(Room&, eng::Point)>>> tapDevices_;
    std::map<std::string, int> counters_;
    std::vector<Row> rows_;
    Puzzle puzzle_;
    int pieceCount_ = 0;
    eng::Point touchPoint_;
    std::vector<std::pair<eng::NodeRef, eng::HandlerId>> attached_;
    int keyListener_ = 0;
    std::string padCode_;
};

// The rows fired since the last call, in order, in whichever room, while recording is on
// (the solver turns it on; the game does not).
struct FiredRow {
    int room = 0;
    int row = 0;
};
void recordFiredRows(bool on);
std::vector<FiredRow> takeFiredRows();

// Condition phrases.
Condition selected(const std::string& item);
Condition flagTrue();
Condition flagFalse();
Condition shown(const std::string& name);
Condition hidden(const std::string& name);
Condition counterIs(const std::string& counter, int value);
Condition when(std::string text, std::function<bool(Room&)> holds);
// A way that an item opens and uses up, and that stays open for the visit: the requirement
// holds while the item is selected or once useUpOpening has used it up. Without it, the back
// key and a later selection would shut a one-way passage for good.
Condition selectedOrOpened(const std::string& item);
Effect useUpOpening(const std::string& item);
// The room counter that records the way an item opened.
std::string openedBy(const std::string& item);

// Effect phrases.
Effect hide(const std::string& name);
Effect show(const std::string& name);
Effect showItem(const std::string& item);
Effect useUp(const std::string& item);
Effect useUpAndDeselect(const std::string& item);
Effect deselect(const std::string& item);
Effect openPanel();
Effect closePanel();
Effect advance();
Effect setCounter(const std::string& counter, int value);
Effect run(std::function<void(Room&)> fn);

// "yes" and "no" of the sound column.
constexpr bool sound = true;
constexpr bool silent = false;

} // namespace game::room
