#pragma once
// What a room's item carries on its picture: its name and whether it is selected. Kept in the
// node's user data, so dumps, the solver and the rooms read one record.

#include "engine/display/node.h"

#include <any>
#include <string>

namespace game {

struct ItemData {
    std::string name;
    bool selected = false;
};

// The node's item record, or null when the node is not an item.
inline ItemData* itemData(eng::Node& n) {
    return std::any_cast<ItemData>(&n.userData);
}
inline const ItemData* itemData(const eng::Node& n) {
    return std::any_cast<ItemData>(&n.userData);
}
inline bool isSelectedItem(const eng::Node& n) {
    const ItemData* d = itemData(n);
    return d && d->selected;
}
// Marks an item selected or not (it must be one).
inline void setSelected(eng::Node& n, bool selected) {
    if (ItemData* d = itemData(n))
        d->selected = selected;
}

} // namespace game
