/*
 * Creates image nodes for a room's full pictures and its close-ups, and selects among views
 * already made.
 */
#include "rooms/framework/views.h"

#include "game/scene_names.h"

namespace game::room {

eng::NodePtr viewPicture(const std::string& path) {
    // The centre y is 360 - 402 / 2 = 159, so the top edge lies at -42.
    auto view = eng::newImage(path, kViewW, kViewH, kViewX, kViewY);
    // A view is wider than the content; most screens show only the content's width of it.
    view->croppedToOutput = true;
    return view;
}

NamedViews views(int room, const std::vector<std::pair<std::string, std::string>>& files) {
    NamedViews out;
    for (auto& [letter, file] : files)
        out.emplace_back(letter, viewPicture(roomArt(room, file)));
    return out;
}

// Copies pointers, so the result shares its nodes with `from`. A letter with no match is skipped
// without notice.
NamedViews pickViews(const NamedViews& from, const std::vector<std::string>& letters) {
    NamedViews out;
    for (auto& letter : letters)
        for (auto& v : from)
            if (v.first == letter)
                out.push_back(v);
    return out;
}

eng::NodePtr closeUp(int room, const std::string& file, double w, double h, double x, double y) {
    auto n = eng::newImage(roomArt(room, file), w, h, x, y);
    n->visible = false;
    return n;
}

} // namespace game::room
