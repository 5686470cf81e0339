// A room's other pictures: items (the thing itself, a card's face, a letter tile),
// close-ups and overlays, tiles lying on views, and boards of puzzles.

#include "tools/assetgen/clues.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace assetgen {

namespace {

using namespace colour;

bool contains(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

// The clues a picture draws as figures or writing.
std::vector<Clue> cluesOf(const game::AssetEntry& e) {
    std::vector<Clue> out;
    for (auto& c : e.clues)
        if (hasFigure(c))
            out.push_back(c);
    return out;
}

// The one short writing of a small picture's clues (a puzzle piece's letter), to show large.
std::string shortWriting(const std::vector<Clue>& clues) {
    if (clues.size() != 1 || clues[0].kind != ClueKind::Writing || clues[0].worldText.size() != 1)
        return "";
    const std::string& q = clues[0].worldText[0];
    return q.size() <= 2 ? q : "";
}

bool shows(const game::AssetEntry& e, const char* thing) {
    return std::any_of(e.clues.begin(), e.clues.end(), [&](const Clue& c) {
        return c.kind == ClueKind::Thing && c.things.front() == thing;
    });
}

void icon(Canvas& c, const Box& b, const std::string& name) {
    if (!drawIcon(c, b, name))
        drawBadge(c, b, prettyName(name));
}

// One letter or number on a tile ("A.png", "7.png").
bool symbolTile(Canvas& c, const Box& b, const std::string& name) {
    if (name.empty() || name.size() > 2)
        return false;
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            return false;
    double r = std::min(b.w, b.h) * 0.16;
    c.roundRect(b, r, wood.darker(0.25));
    c.roundRect(
        b.inset(std::min(b.w, b.h) * 0.06), r * 0.8,
        Paint::linear(Rgba{0.96, 0.88, 0.7}, {0, b.y}, Rgba{0.88, 0.76, 0.55}, {0, b.bottom()}));
    std::string up = name;
    for (auto& ch : up)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    c.text(up, b.cx(), b.cy(), std::min(b.w, b.h) * 0.68, ink, Align::Centre, true);
    return true;
}

// The letter or number a tile's file names: "A.png" -> "a", "7 copy.png" -> "7"; none for a
// formula such as "H2 copy.png", whose digit is part of the thing's name.
std::string tileSymbol(const std::string& path) {
    std::string stem = normalised(stemOf(path));
    if (stem.size() >= 2 && std::isalpha(static_cast<unsigned char>(stem[0])) &&
        std::isdigit(static_cast<unsigned char>(stem[1])) && (stem.size() == 2 || stem[2] == ' '))
        return "";
    return prettyName(path);
}

void paperWithClues(Canvas& c, const Box& b, const std::vector<Clue>& clues) {
    c.polygon({{b.x, b.y},
               {b.right() - b.w * 0.12, b.y},
               {b.right(), b.y + b.w * 0.12},
               {b.right(), b.bottom()},
               {b.x, b.bottom()}},
              paper);
    c.polygon({{b.right() - b.w * 0.12, b.y},
               {b.right(), b.y + b.w * 0.12},
               {b.right() - b.w * 0.12, b.y + b.w * 0.12}},
              paper.darker(0.15));
    Box in = b.inset(std::min(b.w, b.h) * 0.1);
    for (std::size_t i = 0; i < clues.size(); ++i)
        drawClue(c, {in.x, in.y + in.h * i / clues.size(), in.w, in.h / clues.size()}, clues[i],
                 ink);
}

// A large picture with clues: the thing's icon small at the top, the clues filling the rest,
// so their content is what reads first.
void headedClues(Canvas& c, const Box& in, const std::string& iconName,
                 const std::vector<Clue>& clues) {
    double headH = std::min(in.h * 0.2, in.w * 0.2);
    Box body = in;
    // A picture whose clue counts the thing itself shows no heading, which would count too.
    bool countsItself = std::any_of(clues.begin(), clues.end(), [&](const Clue& c) {
        return c.kind == ClueKind::Count && c.things.front() == prettyName(iconName);
    });
    if (hasIcon(iconName) && !countsItself) {
        drawIcon(c, Box::around(in.cx(), in.y + headH / 2, headH, headH), iconName);
        body = {in.x, in.y + headH * 1.15, in.w, in.h - headH * 1.15};
    }
    for (std::size_t i = 0; i < clues.size(); ++i)
        drawClue(c, {body.x, body.y + body.h * i / clues.size(), body.w, body.h / clues.size()},
                 clues[i], ink);
}

void item(Canvas& c, const Picture& p) {
    const game::AssetEntry& e = *p.entry;
    Box b{0, 0, c.width(), c.height()};
    std::string name = prettyName(e.path);
    if (drawCardFace(c, b.inset(std::min(b.w, b.h) * 0.01), e.path))
        return;
    if (symbolTile(c, b.inset(std::min(b.w, b.h) * 0.04), tileSymbol(e.path)))
        return;
    bool large = b.w >= 120 && b.h >= 100;
    std::vector<Clue> clues = cluesOf(e);
    if (!large && symbolTile(c, b.inset(std::min(b.w, b.h) * 0.04), shortWriting(clues)))
        return;
    bool paperLike = contains(name, "paper") || contains(name, "note") ||
                     contains(name, "letter") || contains(name, "ticket") || contains(name, "map");
    if (paperLike && !clues.empty()) {
        paperWithClues(c, b.inset(std::min(b.w, b.h) * 0.04), clues);
        return;
    }
    if (!clues.empty() && large) {
        double r = std::min(b.w, b.h) * 0.12;
        Box tile = b.inset(std::min(b.w, b.h) * 0.03);
        c.roundRect(tile, r, Rgba{0.25, 0.2, 0.15, 0.55});
        c.roundRect(tile.inset(std::min(b.w, b.h) * 0.03), r * 0.85, cream.withAlpha(0.94));
        headedClues(c, tile.inset(std::min(b.w, b.h) * 0.08), e.path, clues);
        return;
    }
    // The thing itself, as it lies in the bar and in the room.
    icon(c, b.inset(std::min(b.w, b.h) * 0.06), e.path);
    if (!clues.empty()) // a small thing with a figure on it
        drawClue(c, b.inset(std::min(b.w, b.h) * 0.3), clues.front(), ink);
}

void board(Canvas& c) {
    Box b{1, 1, c.width() - 2, c.height() - 2};
    c.roundRect({b.x + 2, b.y + 3, b.w - 2, b.h - 3}, 12, Rgba{0, 0, 0, 0.35});
    c.roundRect(b, 12, wood.darker(0.2));
    c.roundRect(
        b.inset(8), 6,
        Paint::linear(Rgba{0.25, 0.3, 0.36}, {0, b.y}, Rgba{0.15, 0.18, 0.22}, {0, b.bottom()}));
    for (auto p : {Pt{b.x + 16, b.y + 16}, Pt{b.right() - 16, b.y + 16},
                   Pt{b.x + 16, b.bottom() - 16}, Pt{b.right() - 16, b.bottom() - 16}})
        c.circle(p.x, p.y, 3.5, steel);
}

// A close-up or overlay: a framed card with the thing large and its clues.
void closeUp(Canvas& c, const Picture& p, bool opaque) {
    const game::AssetEntry& e = *p.entry;
    Box b{0, 0, c.width(), c.height()};
    if (opaque)
        c.rect(b, Rgba{0.16, 0.17, 0.2});
    double m = std::min(b.w, b.h);
    Box card = b.inset(m * 0.03);
    c.roundRect(card, m * 0.05, wood.darker(0.2));
    c.roundRect(card.inset(m * 0.025), m * 0.04, Rgba{0.95, 0.93, 0.87});
    Box in = card.inset(m * 0.07);
    std::vector<Clue> clues = cluesOf(e);
    if (!clues.empty()) {
        headedClues(c, in, e.path, clues);
        return;
    }
    icon(c, in.inset(m * 0.04), e.path);
}

} // namespace

void drawItemThing(Canvas& c, const Box& box, const std::string& path) {
    if (drawCardFace(c, Box::around(box.cx(), box.cy(), box.w * 0.7, box.h * 0.86), path) ||
        symbolTile(c, box.inset(box.w * 0.12), tileSymbol(path)))
        return;
    icon(c, box, path);
}

void drawRoomPicture(Canvas& c, const Picture& p) {
    const game::AssetEntry& e = *p.entry;
    std::string name = normalised(stemOf(e.path));
    bool opaque = isJpeg(e.path);
    if (opaque && !e.label.empty())
        c.rect({0, 0, c.width(), c.height()}, Rgba{0.4, 0.27, 0.16});
    if (!e.label.empty()) {
        item(c, p);
        return;
    }
    if (contains(name, "board")) {
        board(c);
        return;
    }
    bool large = c.width() >= 150 && c.height() >= 150;
    if (large || opaque) {
        closeUp(c, p, opaque);
        return;
    }
    Box b{0, 0, c.width(), c.height()};
    if (drawCardFace(c, b, e.path) ||
        symbolTile(c, b.inset(std::min(b.w, b.h) * 0.04), tileSymbol(e.path)))
        return;
    if (shows(e, "glow")) { // a soft light laid over a view
        for (int i = 8; i >= 1; --i)
            c.ellipse(b.cx(), b.cy(), b.w / 2 * i / 8, b.h / 2 * i / 8, Rgba{1, 0.9, 0.55, 0.12});
        return;
    }
    std::vector<Clue> clues = cluesOf(e);
    if (symbolTile(c, b.inset(std::min(b.w, b.h) * 0.04), shortWriting(clues)))
        return;
    if (!clues.empty()) {
        paperWithClues(c, b.inset(std::min(b.w, b.h) * 0.04), clues);
        return;
    }
    // A tile or a small overlay lying on a view: the thing itself, no frame.
    icon(c, b.inset(std::min(b.w, b.h) * 0.02), e.path);
}

} // namespace assetgen
