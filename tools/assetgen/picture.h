#pragma once
// What the generator draws: every picture of the game's asset list, with what it needs to
// know about the room it belongs to.

#include "rooms/asset_catalog.h"
#include "tools/assetgen/canvas.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// A zone this large (content points squared) is the view itself: nothing is drawn for it.
inline constexpr double kWholeViewZoneArea = 0.3 * 320 * 360;

// Where a drag-sort room's objects land (a row at y 110): the wall stays bare there.
inline const Box kDropInRow{10, 78, 300, 64};

// What the pictures of one room share.
struct RoomInfo {
    int number = 0;
    std::map<std::string, const game::AssetEntry*> itemsByName; // items by their `name`
    std::optional<Box> door; // the exit door's zone, content points
    // The zones of every view where something is drawn: furniture keeps clear of them on all
    // views alike, so that it does not come and go from one view to the next.
    std::vector<Box> thingZones;
};

struct Picture {
    const game::AssetEntry* entry = nullptr;
    double w = 0, h = 0;            // points: the largest size the picture is drawn at
    const RoomInfo* room = nullptr; // null for shared pictures
};

// The pictures to make from the asset list (sounds left out), and the rooms they refer to.
struct Plan {
    std::vector<game::AssetEntry> entries;
    std::map<int, RoomInfo> rooms;
    std::vector<Picture> pictures;
};
Plan makePlan(std::vector<game::AssetEntry> entries);

// Pixel size of a picture at a variant (1, 2 or 4): the base size rounded, times the variant.
void pixelSize(const Picture& p, int variant, int& w, int& h);

// Draws the picture into a canvas of its size in points.
void drawPicture(Canvas& c, const Picture& p);
bool isJpeg(const std::string& path);

// The makers, by kind of picture.
void drawView(Canvas& c, const Picture& p);
bool drawSharedPicture(Canvas& c, const Picture& p); // false: not a shared picture it knows
void drawRoomPicture(Canvas& c, const Picture& p);
// The picture behind a room's stage: its floor and side walls going on beyond the views.
void drawBackdrop(Canvas& c, const Picture& p);
// An item's thing alone (its icon, card face or letter), for showing it in a view's spot.
void drawItemThing(Canvas& c, const Box& box, const std::string& path);

} // namespace assetgen
