/*
 * Boils the game's present state down to two 64-bit numbers, by which the explorer tells whether
 * it has been there before. stateKey feeds the scene, the globals, the alerts and each node of the
 * room's view through one Hasher in a fixed order. Whatever is left out cannot tell two states
 * apart; running timers are not included, so the key is meant for a game at rest.
 */
#include "solver/state_key.h"

#include "game/globals.h"
#include "game/item_data.h"
#include "rooms/framework/drag_sort.h"

#include <charconv>
#include <cmath>
#include <string>

namespace solver {

namespace {

// Two independent 64-bit hashes of the same bytes (FNV-1a and a multiply-rotate mix).
struct Hasher {
    std::uint64_t a = 1469598103934665603ull, b = 0x9E3779B97F4A7C15ull;
    void bytes(const char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            a = (a ^ c) * 1099511628211ull;
            b = ((b ^ c) * 0xBF58476D1CE4E5B9ull);
            b ^= b >> 31;
        }
        const char end = '\x1f';
        // The end mark separates pieces: "ab" then "c" feeds this hash other bytes than "a" then
        // "bc".
        a = (a ^ static_cast<unsigned char>(end)) * 1099511628211ull;
    }
    void text(const std::string& s) { bytes(s.data(), s.size()); }
    void number(long long v) {
        // The longest 64-bit value, sign included, takes 20 characters.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        bytes(buf, static_cast<std::size_t>(r.ptr - buf));
    }
    // Hundredths: places and sizes that differ by less are the same to a player.
    void real(double v) { number(std::llround(v * 100)); }
};

} // namespace

StateKey stateKey(eng::Engine& e, game::room::Room& room) {
    Hasher h;
    h.text(e.scenes().currentName());
    const auto& g = game::globals();
    h.number(g.levelInPlay);
    // Only set flags count, so a flag put back to false equals one never set.
    for (auto& [flag, value] : g.flags)
        if (value)
            h.text(flag);
    for (auto& a : e.alerts())
        h.text(a.title);
    h.text(room.heldState());
    // This count lives outside the room object, so it is taken only where the room uses it.
    if (dynamic_cast<game::room::DragSortRoom*>(&room))
        h.number(game::dragsort::sortedSoFar());
    eng::forEachNode(room.view(), [&h](eng::Node& n) {
        h.number(static_cast<int>(n.kind));
        h.number(n.visible);
        h.real(n.x);
        h.real(n.y);
        h.real(n.w);
        h.real(n.h);
        // Full turns drop out: 450 degrees counts as 90.
        h.real(std::fmod(n.rotation, 360.0));
        h.real(n.alpha);
        h.real(n.exposure);
        h.number(game::isSelectedItem(n));
        h.text(n.text);
        h.text(n.file);
        h.real(n.fill.r);
        h.real(n.fill.g);
        h.real(n.fill.b);
        if (n.pictureFill)
            h.text(n.pictureFill->file);
    });
    return {h.a, h.b};
}

} // namespace solver
