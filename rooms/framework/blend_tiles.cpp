/*
 * Builds a two-position tile that draws one picture over itself and changes the blend with the
 * position.
 */
#include "rooms/framework/blend_tiles.h"

namespace game::room {

BuiltTile blendToggleTile(const std::string& file, double w, double h, double x, double y,
                          eng::Blend first, eng::Blend second) {
    auto n = eng::newRect(x, y, w, h);
    n->pictureFill = eng::PictureFill{file, file, first};
    Tile t;
    t.node = n;
    t.length = 2;
    // The look must lock this reference, so it does nothing once the node is gone.
    eng::NodeRef ref = n;
    t.look = [ref, first, second](int pos) {
        if (auto node = ref.lock())
            node->pictureFill->blend = pos == 1 ? first : second;
    };
    return {n, t};
}

} // namespace game::room
