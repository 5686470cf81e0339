#pragma once
// The drag-sort puzzle: four pictures drop in from above and the player drags each into the
// left or the right zone of the room. Four right drops show the room's `exitPicture`; once all
// four are gone with a wrong drop among them, the room restarts through the restart scene.
// A drag-sort room holds nothing else: DragSortRoom makes one from its art module alone.

#include "rooms/framework/room.h"
#include "rooms/framework/views.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game::dragsort {

enum class Side { Left, Right };

struct Piece {
    std::string file; // 50x50, under the room's art folder
    Side side;
};

// The left zone's x1, x2, y1, y2, then the right zone's; both open rectangles.
using Zones = std::array<double, 8>;

constexpr double kPieceSize = 50;
constexpr double kStartY = -200; // above the screen
constexpr double kRestY = 110;
constexpr double kDropMs = 800;

// Where the k-th object (from 1) starts and lands: x 60 k.
inline double pieceX(int k) {
    return 60.0 * k;
}

// Builds the four objects of room `room` with their touch handler, starts their drop-in
// (elastic ease-out, kept in the transition stash under "DROG1" to "DROG4") and returns them
// in order 1 to 4.
std::vector<eng::NodePtr> draggableObjects(int room, const std::array<Piece, 4>& pieces,
                                           const Zones& zones);
// The right drops so far in the drag-sort puzzle built last (0 when there is none).
int sortedSoFar();
// The tag an object carries for its side.
std::string sideTag(Side side);

} // namespace game::dragsort

namespace game::room {

// The art module of a drag-sort room.
struct DragSortArt {
    std::function<NamedViews()> getMainRoom;             // the main view
    std::function<NamedViews()> getDoorOpen;             // the exit view, hidden
    std::function<std::vector<ItemSpec>()> getBriefcase; // no items: the empty bar
    std::function<std::vector<eng::NodePtr>(const dragsort::Zones&)> getDraggableObj;
    dragsort::Zones zones;
    std::string leftMark, rightMark; // pictures of what unites each side's objects
};

// A room that is the drag-sort puzzle and nothing else. Layering: main view, home button,
// the empty inventory bar, objects 1 to 4 (named "object1" to "object4"), exit view. Its one
// row: a touch anywhere on the exit view advances. Reset set: main view, exit view.
class DragSortRoom : public Room {
  public:
    DragSortRoom(int number, DragSortArt art);
    // Where objects are dropped (the pictures mark these zones).
    const dragsort::Zones& dropZones() const { return art_.zones; }
    // The marks of the two zones: what unites the objects of each side.
    std::vector<Clue> clues() const override;

  protected:
    void build() override;
    std::vector<Row> rows() override;
    std::vector<std::string> resetSet() override;
    std::string exitPicture() override { return exitView_; }

  private:
    DragSortArt art_;
    std::string exitView_;
};

} // namespace game::room
