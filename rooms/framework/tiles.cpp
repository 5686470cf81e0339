/*
 * Builds the nodes of puzzle panels and, for tiles that change, a Tile record to go with them. The
 * record's `look` callback redraws the node for a list position, counted from 1. Each callback
 * keeps its own copy of what it needs and only weak references to nodes, so it does nothing once
 * its node is gone and does not itself keep a node alive.
 */
#include "rooms/framework/tiles.h"

#include <cmath>
#include <memory>

namespace game::room {

const std::vector<std::string>& digitList() {
    static const std::vector<std::string> list = {"*", "0", "1", "2", "3", "4",
                                                  "5", "6", "7", "8", "9"};
    return list;
}

const std::vector<std::string>& letterList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l = {"*"};
        for (char c = 'A'; c <= 'Z'; ++c)
            l.push_back(std::string(1, c));
        return l;
    }();
    return list;
}

eng::NodePtr textpad(double w, double h, double x, double y) {
    return eng::newImage("assets/rooms/textpad.png", w, h, x, y);
}

eng::NodePtr checkButton(double x, double y) {
    auto c = eng::newCircle(x, y, 20);
    c->fill = {1, 0, 0};
    c->stroke = kTileOutline;
    c->strokeWidth = 2;
    return c;
}

eng::NodePtr fixedText(const std::string& text, double x, double y, double size,
                       eng::Color colour) {
    auto n = eng::newText(text, x, y, size);
    n->fill = colour;
    return n;
}

BuiltTile colourTile(double x, double y, std::vector<eng::Color> colours, eng::Color initial) {
    auto n = eng::newRoundRect(x, y, 50, 50, 10);
    n->fill = initial;
    n->stroke = kTileOutline;
    n->strokeWidth = 2;
    n->blend = eng::Blend::Add;
    Tile t;
    t.node = n;
    t.length = static_cast<int>(colours.size());
    eng::NodeRef ref = n;
    // Position 1 reads index 0. Position 0 or one past the list makes `at` throw.
    t.look = [ref, colours](int pos) {
        if (auto node = ref.lock())
            node->fill = colours.at(static_cast<std::size_t>(pos - 1));
    };
    return {n, t};
}

BuiltTile symbolTile(double x, double y, std::vector<std::string> list, double size,
                     eng::Color colour, std::optional<std::string> initialText) {
    // The argument of `value_or` is evaluated even when `initialText` is given, so an empty list
    // throws here either way.
    auto n = eng::newText(initialText.value_or(list.at(0)), x, y, size);
    n->fill = colour;
    Tile t;
    t.node = n;
    t.length = static_cast<int>(list.size());
    eng::NodeRef ref = n;
    t.look = [ref, list](int pos) {
        if (auto node = ref.lock())
            node->text = list.at(static_cast<std::size_t>(pos - 1));
    };
    return {n, t};
}

BuiltTile fixedTile(BuiltTile t, int pos) {
    t.tile.listPos = pos;
    // Setting `listPos` alone changes nothing on screen; without this call a colour tile would
    // keep its initial fill.
    if (t.tile.look)
        t.tile.look(pos);
    t.tile.takesTaps = false;
    return t;
}

eng::NodePtr roundTile(double x, double y, eng::Color fill) {
    auto n = eng::newRoundRect(x, y, 50, 50, 10);
    n->fill = fill;
    n->stroke = kTileOutline;
    n->strokeWidth = 2;
    n->blend = eng::Blend::Add;
    return n;
}

BuiltTile rotationTile(eng::NodePtr node, int length, double step) {
    Tile t;
    t.node = node;
    t.length = length;
    eng::NodeRef ref = node;
    // The turns add up: the tile turns on from where it stands by one step per entry moved,
    // so a list shorter than a full turn comes back to entry 1 turned further.
    auto shown = std::make_shared<int>(1);
    // Copies of this callback share `shown`, so they agree on the entry last drawn and turn the
    // node by the right amount.
    t.look = [ref, step, length, shown](int pos) {
        // Counts the steps forward from the last entry, wrapping at the end: with length 4, going
        // from 4 to 1 gives -3, then 1, so one step. Without the added length the negative
        // remainder would turn the tile back.
        int steps = ((pos - *shown) % length + length) % length;
        *shown = pos;
        if (auto n = ref.lock())
            n->rotation = std::fmod(n->rotation + steps * step, 360.0);
    };
    return {node, t};
}

PictureTile pictureTile(eng::NodePtr base, const std::vector<std::string>& files, double w,
                        double h) {
    PictureTile pt;
    std::vector<eng::NodeRef> refs;
    for (auto& f : files) {
        // Each picture takes the base's position as it is now, so place the base before calling
        // this.
        auto p = eng::newImage(f, w, h, base->x, base->y);
        p->visible = false;
        pt.pictures.push_back(p);
        refs.push_back(p);
    }
    Tile t;
    t.node = base;
    t.length = static_cast<int>(files.size()) + 1;
    t.look = [refs](int pos) {
        // Index 0 belongs to entry 2, index 1 to entry 3; entry 1 matches no index and hides them
        // all.
        for (std::size_t i = 0; i < refs.size(); ++i)
            if (auto p = refs[i].lock())
                p->visible = static_cast<int>(i) + 2 == pos;
    };
    pt.base = {base, t};
    return pt;
}

} // namespace game::room
