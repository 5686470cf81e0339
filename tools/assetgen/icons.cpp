/*
 * Turns a picture's name into a drawing, with no other input. The name is cut to its stem and
 * normalised, then tried against one long rule list; the first rule that matches gives the draw
 * function, which gets the normalised name too, so it can vary its colours. Playing cards take a
 * separate path: a regular expression reads rank and suit, and the face is laid out in fractions
 * of the box. The badge needs no match and so serves as a fallback. The drawing functions for
 * icons and cards return false before touching the canvas when the name does not fit.
 */
#include "tools/assetgen/icons.h"

#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

namespace assetgen {

namespace {

// The order of the lists is the priority between them, because ruleFor stops at the first match.
// Moving a list changes which icon a name gets wherever two lists share a word.
const std::vector<IconRule>& rules() {
    // Built once, on the first call, and const from then on, so pointers into it stay valid.
    static const std::vector<IconRule> all = [] {
        std::vector<IconRule> r = puzzlePieceIcons();
        for (auto& v : {lastRoomsIcons(), rooms84to92Icons(), rooms76to83Icons(), thingIcons(),
                        livingIcons(), foodIcons(), rooms67to75Icons()})
            r.insert(r.end(), v.begin(), v.end());
        return r;
    }();
    return all;
}

// Tries the keys from left to right. A plain key is sought in the words run together, so "fruit
// basket" becomes "fruitbasket" and a key may span two words. A key with '=' must equal one whole
// word.
bool matches(const std::string& keys, const std::string& normal) {
    std::string letters;
    std::vector<std::string> words;
    std::istringstream in(normal);
    for (std::string w; in >> w;) {
        words.push_back(w);
        letters += w;
    }
    std::size_t start = 0;
    while (start <= keys.size()) {
        std::size_t bar = keys.find('|', start);
        std::string key = keys.substr(start, bar == std::string::npos ? bar : bar - start);
        if (!key.empty() && key[0] == '=') {
            if (std::find(words.begin(), words.end(), key.substr(1)) != words.end())
                return true;
        } else if (!key.empty() && letters.find(key) != std::string::npos) {
            return true;
        }
        // Without a further bar this was the last key; find gave npos, and adding 1 to that would
        // wrap start round to 0 and loop for good.
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return false;
}

// Only the file name counts: "assets/rooms/room63/utensils_01.png" -> "utensils 01".
std::string iconName(const std::string& name) {
    return normalised(stemOf(name));
}

// Returns a pointer into the static list, which the caller must not free, or null when no rule
// matches.
const IconRule* ruleFor(const std::string& name) {
    std::string n = iconName(name);
    for (auto& r : rules())
        if (matches(r.keys, n))
            return &r;
    return nullptr;
}

// Suit pips, centred on (x, y), `s` across.
void pip(Canvas& c, const std::string& suit, double x, double y, double s, const Rgba& col) {
    // Offsets are in half-widths and y grows downwards: the heart's tip is at y + r, the spade's
    // at y - r.
    double r = s / 2;
    if (suit == "hearts") {
        c.circle(x - r * 0.48, y - r * 0.25, r * 0.52, col);
        c.circle(x + r * 0.48, y - r * 0.25, r * 0.52, col);
        c.polygon({{x - r * 0.98, y - r * 0.12}, {x + r * 0.98, y - r * 0.12}, {x, y + r}}, col);
    } else if (suit == "diamonds") {
        c.polygon({{x, y - r}, {x + r * 0.72, y}, {x, y + r}, {x - r * 0.72, y}}, col);
    } else if (suit == "clubs") {
        c.circle(x, y - r * 0.45, r * 0.42, col);
        c.circle(x - r * 0.5, y + r * 0.12, r * 0.42, col);
        c.circle(x + r * 0.5, y + r * 0.12, r * 0.42, col);
        c.polygon(
            {{x - r * 0.12, y}, {x + r * 0.12, y}, {x + r * 0.35, y + r}, {x - r * 0.35, y + r}},
            col);
    } else { // spades
        c.circle(x - r * 0.45, y + r * 0.12, r * 0.48, col);
        c.circle(x + r * 0.45, y + r * 0.12, r * 0.48, col);
        c.polygon({{x - r * 0.92, y + r * 0.02}, {x + r * 0.92, y + r * 0.02}, {x, y - r}}, col);
        c.polygon({{x - r * 0.1, y + r * 0.2},
                   {x + r * 0.1, y + r * 0.2},
                   {x + r * 0.35, y + r},
                   {x - r * 0.35, y + r}},
                  col);
    }
}

struct Card {
    std::string rank; // "A", "2".."10", "J", "Q", "K"
    std::string suit; // "clubs", "diamonds", "hearts", "spades"
};

// Leaves card untouched on failure. "10_of_hearts" gives rank "10" and suit "hearts"; "ace of
// spade" gives "A" and "spades".
bool parseCard(const std::string& name, Card& card) {
    static const std::regex re(
        R"((ace|king|queen|jack|[0-9]+|[akqj]) of (club|diamond|heart|spade)s?)");
    std::smatch m;
    std::string n = normalised(stemOf(name));
    if (!std::regex_search(n, m, re))
        return false;
    std::string r = m[1];
    if (r == "ace" || r == "a")
        r = "A";
    else if (r == "king" || r == "k")
        r = "K";
    else if (r == "queen" || r == "q")
        r = "Q";
    else if (r == "jack" || r == "j")
        r = "J";
    else if (r == "1")
        r = "A";
    card.rank = r;
    // The pattern keeps a plural s out of the group, so adding one here gives the same spelling
    // for "heart" and "hearts", the one pip compares with.
    card.suit = std::string(m[2]) + "s";
    return true;
}

// Pip centres as fractions of the card's width and height. The number of points equals n, for
// example 4 corners + 2 + 1 for a seven; outside 2 to 10 the list is empty.
std::vector<Pt> pipLayout(int n) {
    const double l = 0.31, m = 0.5, r = 0.69;
    std::vector<Pt> corners = {{l, 0.22}, {r, 0.22}, {l, 0.78}, {r, 0.78}};
    auto with = [](std::vector<Pt> a, const std::vector<Pt>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (n) {
    case 2:
        return {{m, 0.22}, {m, 0.78}};
    case 3:
        return {{m, 0.22}, {m, 0.5}, {m, 0.78}};
    case 4:
        return corners;
    case 5:
        return with(corners, {{m, 0.5}});
    case 6:
        return with(corners, {{l, 0.5}, {r, 0.5}});
    case 7:
        return with(corners, {{l, 0.5}, {r, 0.5}, {m, 0.36}});
    case 8:
        return with(corners, {{l, 0.5}, {r, 0.5}, {m, 0.36}, {m, 0.64}});
    case 9:
        return with(corners, {{l, 0.41}, {r, 0.41}, {l, 0.59}, {r, 0.59}, {m, 0.5}});
    case 10:
        return with(corners, {{l, 0.41}, {r, 0.41}, {l, 0.59}, {r, 0.59}, {m, 0.32}, {m, 0.68}});
    default:
        return {};
    }
}

} // namespace

bool hasIcon(const std::string& name) {
    return ruleFor(name) != nullptr;
}

bool drawIcon(Canvas& c, const Box& box, const std::string& name) {
    const IconRule* r = ruleFor(name);
    if (!r)
        return false;
    // Must come before the draw call, since icon functions work in 0..100 coordinates and know
    // nothing of the box.
    UnitSquare unit(c, box);
    r->draw(c, iconName(name));
    return true;
}

void drawBadge(Canvas& c, const Box& box, const std::string& name) {
    // The name is part of the seed, so the colour follows from the name. Braces fix the order of
    // the three draws as red, green, blue.
    Rng rng("badge " + name);
    Rgba col = Rgba{rng.uniform(0.2, 0.7), rng.uniform(0.2, 0.7), rng.uniform(0.3, 0.8)};
    UnitSquare unit(c, box);
    c.circle(50, 50, 46, col.darker(0.3));
    c.circle(50, 50, 41, col);
    std::string initials;
    std::istringstream in(normalised(name));
    // Stops at two letters: "blue lamp post" gives "BL", and "lamp" gives a single, larger "L".
    for (std::string w; in >> w && initials.size() < 2;)
        initials += static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    if (initials.empty())
        initials = "?";
    c.text(initials, 50, 50, initials.size() > 1 ? 38 : 50, colour::white, Align::Centre, true);
}

bool isCardName(const std::string& name) {
    Card card;
    return parseCard(name, card);
}

bool drawCardFace(Canvas& c, const Box& box, const std::string& name) {
    Card card;
    if (!parseCard(name, card))
        return false;
    const bool redSuit = card.suit == "hearts" || card.suit == "diamonds";
    const Rgba ink = redSuit ? Rgba{0.82, 0.08, 0.1} : Rgba{0.08, 0.08, 0.1};
    const double w = box.w, h = box.h;
    const double radius = std::min(w, h) * 0.06;
    c.roundRect(box, radius, Rgba{0.35, 0.35, 0.4});
    // The white sheet is slightly smaller than the grey one beneath, which leaves a thin border.
    c.roundRect(box.inset(std::min(w, h) * 0.012), radius, colour::white);
    // Large indices in two corners, so the card reads even when drawn small.
    double idx = h * 0.17;
    for (int corner = 0; corner < 2; ++corner) {
        double x = corner ? box.right() - w * 0.13 : box.x + w * 0.13;
        // The lower index starts higher up because its pip hangs below the rank: the pip's centre
        // is 0.95 * 0.17h, about 0.16h, further down, which still leaves it inside the card.
        double y = corner ? box.bottom() - h * 0.25 : box.y + h * 0.1;
        double sy = y + idx * 0.95;
        c.text(card.rank, x, y, card.rank.size() > 1 ? idx * 0.82 : idx, ink, Align::Centre, true);
        pip(c, card.suit, x, sy, idx * 0.6, ink);
    }
    // Stays 0 for letter ranks, which sends them past the pip layout.
    int n = 0;
    if (std::isdigit(static_cast<unsigned char>(card.rank[0])))
        n = std::stoi(card.rank);
    if (n >= 2 && n <= 10) {
        double s = std::min(w * 0.2, h * 0.15);
        for (auto p : pipLayout(n))
            pip(c, card.suit, box.x + p.x * w, box.y + p.y * h, s, ink);
    } else if (card.rank == "A") {
        pip(c, card.suit, box.cx(), box.cy(), std::min(w, h) * 0.45, ink);
    } else {
        Box face = Box::around(box.cx(), box.cy(), w * 0.5, h * 0.56);
        c.roundRect(face, radius, ink.withAlpha(0.1));
        c.text(card.rank, face.cx(), face.cy() - face.h * 0.12, face.h * 0.5, ink, Align::Centre,
               true);
        pip(c, card.suit, face.cx(), face.cy() + face.h * 0.3, face.h * 0.22, ink);
    }
    return true;
}

} // namespace assetgen
