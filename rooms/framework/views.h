#pragma once
// Views: the full pictures of a room, 384x402 with their bottom edge at y 360, centred on x 160.

#include "engine/display/node.h"

#include <string>
#include <utility>
#include <vector>

namespace game::room {

constexpr double kViewW = 384, kViewH = 402;
constexpr double kViewX = 160, kViewY = 360 - kViewH / 2;

using NamedViews = std::vector<std::pair<std::string, eng::NodePtr>>;

eng::NodePtr viewPicture(const std::string& path);
// Views of a room from (letter, file) pairs under assets/rooms/roomNN/.
NamedViews views(int room, const std::vector<std::pair<std::string, std::string>>& files);
// The views among `from` with the given letters, in the order given (a room whose exit views
// lie in different layers adds them one by one).
NamedViews pickViews(const NamedViews& from, const std::vector<std::string>& letters);

// A close-up: a picture of the room under assets/rooms/roomNN/, w x h centred on (x, y), hidden
// until a touch shows it.
eng::NodePtr closeUp(int room, const std::string& file, double w, double h, double x = 160,
                     double y = 200);

} // namespace game::room
