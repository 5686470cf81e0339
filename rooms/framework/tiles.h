#pragma once
// Builders for puzzle panels and their tiles: the text pad, the check button and the kinds of
// cycler tile (colour, symbol, picture, rotation).

#include "rooms/framework/room.h"

#include <string>
#include <vector>

namespace game::room {

// The two recurring symbol lists: "*" then 0..9, and "*" then A..Z.
const std::vector<std::string>& digitList();
const std::vector<std::string>& letterList();

inline const eng::Color kTileOutline{0.2, 0.19, 0.187};
inline const eng::Color kTileGrey{0.3, 0.3, 0.3};
inline const eng::Color kWhite{1, 1, 1};

// assets/rooms/textpad.png at its size and centre.
eng::NodePtr textpad(double w, double h, double x, double y);
// The panel's usual pad: the whole width of the content, centred at (160, 220).
inline eng::NodePtr standardTextpad() {
    return textpad(320, 225, 160, 220);
}
// The red check button: a circle of radius 20.
eng::NodePtr checkButton(double x = 160, double y = 270);

// A text that stands on a panel beside its tiles and never changes (a fixed letter, a label);
// it has no handler, so taps pass through it.
eng::NodePtr fixedText(const std::string& text, double x, double y, double size = 33,
                       eng::Color colour = kWhite);

// A built tile: the object to add to the panel and the tile record for the puzzle.
struct BuiltTile {
    eng::NodePtr node;
    Tile tile;
};

// A rounded square 50x50 (radius 10) with the tile outline and additive blending, filled with
// `initial` until its first tap, then with colours[pos - 1].
BuiltTile colourTile(double x, double y, std::vector<eng::Color> colours,
                     eng::Color initial = kTileGrey);
// A text tile over a symbol list; starts at entry 1 unless `initialText` is given.
BuiltTile symbolTile(double x, double y, std::vector<std::string> list, double size = 33,
                     eng::Color colour = kWhite, std::optional<std::string> initialText = {});
// A tile that shows entry `pos` of its list for good: it takes no taps and never steps.
BuiltTile fixedTile(BuiltTile t, int pos);
// The standard tile shape: a rounded square 50x50 (radius 10) with the tile outline and
// additive blending, filled with `fill`.
eng::NodePtr roundTile(double x, double y, eng::Color fill);
// A tile that turns by `step` degrees on every tap, over `length` entries. The turns add up:
// four taps over four entries of 45 degrees leave it at entry 1, turned by 180 degrees.
BuiltTile rotationTile(eng::NodePtr node, int length, double step);
// A tile with pictures lying on it: entry 1 shows none (when firstIsEmpty), entry k the
// (k-1)-th picture. `pictures` are added above the tile by the caller, in order.
struct PictureTile {
    BuiltTile base;
    std::vector<eng::NodePtr> pictures;
};
PictureTile pictureTile(eng::NodePtr base, const std::vector<std::string>& files, double w,
                        double h);

// A panel group with its tiles added, returned with the puzzle to register.
struct Panel {
    eng::NodePtr group = eng::newGroup();
    eng::NodePtr check;
    Puzzle puzzle;
    void addTile(BuiltTile t) {
        group->insert(t.node);
        puzzle.tiles.push_back(std::move(t.tile));
    }
    // Picture tiles: all the tiles first, then every tile's pictures above them, in order.
    void addPictureTiles(std::vector<PictureTile> tiles) {
        for (auto& t : tiles)
            addTile(t.base);
        for (auto& t : tiles)
            for (auto& p : t.pictures)
                group->insert(p);
    }
};

} // namespace game::room
