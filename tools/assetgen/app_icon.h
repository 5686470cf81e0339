#pragma once
// The game's icon for the desktop's menus and launchers: a door ajar on a night sky, light
// spilling out, drawn on a 64-point square at any pixel size.

#include <string>
#include <vector>

namespace assetgen {

// The sizes of the hicolor icon theme that launchers look for.
const std::vector<int>& appIconSizes();

// Draws the icon at size x size pixels into `path` (PNG); false when it cannot be written.
bool writeAppIcon(int size, const std::string& path);

} // namespace assetgen
