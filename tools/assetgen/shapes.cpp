/*
 * Computes rotated and star-shaped outlines, maps a canvas onto a 100-unit square, and turns file
 * paths into readable words. The outline functions touch no canvas: they return new contours for
 * the caller to paint. For names, prettyName takes the stem from stemOf, cleans it with normalised
 * and then trims its ending, so the trimming sees only lower-case words, digits and single blanks.
 */
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace assetgen {

UnitSquare::UnitSquare(Canvas& c, const Box& b) : c_(c), saved_(c.state()) {
    double k = std::min(b.w, b.h) / 100;
    // The shift is in the caller's units, so it comes before the zoom. A 200 x 80 box at the
    // origin gives k = 0.8 and a shift of (60, 0), which puts unit point (50, 50) at (100, 40),
    // the box's centre.
    c.translate(b.cx() - 50 * k, b.cy() - 50 * k);
    c.zoom(k);
}

Contour turned(const Contour& in, Pt about, double deg) {
    double t = deg * M_PI / 180, cs = std::cos(t), sn = std::sin(t);
    Contour out;
    out.reserve(in.size());
    for (auto& p : in) {
        double dx = p.x - about.x, dy = p.y - about.y;
        out.push_back({about.x + dx * cs - dy * sn, about.y + dx * sn + dy * cs});
    }
    return out;
}

Contour turnedRect(Pt c, double w, double h, double deg) {
    return turned(Canvas::rectContour(Box::around(c.x, c.y, w, h)), c, deg);
}

Contour star(double cx, double cy, double outer, double inner, int points, double deg) {
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? inner : outer;
        // Even steps are tips, odd ones notches; five points make ten corners 36 degrees apart.
        double t = (deg + 180.0 * i / points) * M_PI / 180;
        c.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return c;
}

bool colourByName(const std::string& word, Rgba& out) {
    static const std::map<std::string, Rgba> named = {
        {"red", {0.9, 0.1, 0.1}},     {"green", {0.1, 0.7, 0.2}},    {"blue", {0.12, 0.3, 0.9}},
        {"white", {1, 1, 1}},         {"black", {0.05, 0.05, 0.05}}, {"yellow", {1, 0.88, 0.1}},
        {"orange", {1, 0.55, 0.1}},   {"purple", {0.55, 0.2, 0.75}}, {"violet", {0.55, 0.25, 0.85}},
        {"pink", {1, 0.55, 0.7}},     {"brown", {0.5, 0.3, 0.12}},   {"grey", {0.55, 0.55, 0.55}},
        {"gray", {0.55, 0.55, 0.55}}, {"cyan", {0.1, 0.85, 0.9}},    {"magenta", {0.9, 0.15, 0.8}},
        {"gold", {0.93, 0.74, 0.2}},  {"silver", {0.78, 0.8, 0.83}}};
    auto it = named.find(word);
    if (it == named.end())
        return false;
    // Written only on a match, so a caller's default survives an unknown word.
    out = it->second;
    return true;
}

std::string normalised(const std::string& s) {
    std::string out;
    bool gap = false;
    for (unsigned char ch : s) {
        if (std::isalnum(ch)) {
            // The blank waits for the next letter or digit, so none leads or trails.
            if (gap && !out.empty())
                out += ' ';
            out += static_cast<char>(std::tolower(ch));
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

std::string stemOf(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string prettyName(const std::string& path) {
    std::string n = normalised(stemOf(path));
    auto dropTail = [&](const std::string& tail) {
        // The strict comparison keeps a file named just "copy" from losing its whole name.
        if (n.size() > tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0)
            n.erase(n.size() - tail.size());
        while (!n.empty() && n.back() == ' ')
            n.pop_back();
    };
    dropTail("copy");
    // A number glued to the end only tells copies apart ("juice2"); a separate one numbers
    // things of a kind ("utensils_01" -> "utensils 1").
    std::size_t end = n.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(n[end - 1])))
        --end;
    if (end > 0 && end < n.size()) {
        if (n[end - 1] != ' ') {
            n.erase(end);
        } else {
            // Leading zeros go, but an all-zero number keeps its last digit: "x 00" becomes "x 0".
            std::size_t first = n.find_first_not_of('0', end);
            n.erase(end, (first == std::string::npos ? n.size() - 1 : first) - end);
        }
    }
    return n;
}

} // namespace assetgen
