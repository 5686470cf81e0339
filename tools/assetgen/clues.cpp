#include "tools/assetgen/clues.h"

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

namespace assetgen {

namespace {

std::string trim(std::string s) {
    auto notSpace = [](unsigned char ch) { return !std::isspace(ch); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string capitalised(std::string s) {
    s = trim(s);
    if (!s.empty())
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

int numberWord(const std::string& w) {
    static const std::map<std::string, int> words = {{"one", 1},  {"two", 2},  {"three", 3},
                                                     {"four", 4}, {"five", 5}, {"six", 6}};
    auto it = words.find(w);
    if (it != words.end())
        return it->second;
    return std::isdigit(static_cast<unsigned char>(w[0])) ? std::stoi(w) : 0;
}

// "a glass of juice" -> "juice"; "the red one" stays.
std::string thingOf(std::string item) {
    item = trim(item);
    for (const char* lead : {"a ", "an ", "the ", "glass of ", "cup of ", "bottle of "})
        if (item.rfind(lead, 0) == 0)
            item = item.substr(std::string(lead).size());
    for (const char* lead : {"glass of ", "cup of "})
        if (item.rfind(lead, 0) == 0)
            item = item.substr(std::string(lead).size());
    return trim(item);
}

std::vector<std::string> listAfter(const std::string& lower, const std::string& marker) {
    std::vector<std::string> items;
    auto at = lower.find(marker);
    if (at == std::string::npos)
        return items;
    std::string rest = lower.substr(at + marker.size());
    auto stop = rest.find_first_of(";.(\"");
    if (stop != std::string::npos)
        rest = rest.substr(0, stop);
    rest = std::regex_replace(rest, std::regex(R"(,? and )"), ",");
    std::size_t start = 0;
    while (start < rest.size()) {
        auto comma = rest.find(',', start);
        std::string item =
            trim(rest.substr(start, comma == std::string::npos ? comma : comma - start));
        if (!item.empty())
            items.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

int rowWord(const std::string& w) {
    if (w == "top" || w == "upper" || w == "first")
        return 0;
    if (w == "bottom" || w == "lower" || w == "last" || w == "third")
        return 2;
    return 1;
}

int colWord(const std::string& w) {
    if (w == "left")
        return 0;
    if (w == "right")
        return 2;
    return 1;
}

void placeOf(const std::string& where, double& fx, double& fy) {
    fx = 0.5, fy = 0.5;
    if (where.find("left") != std::string::npos)
        fx = 0.27;
    if (where.find("right") != std::string::npos)
        fx = 0.73;
    if (where.find("top") != std::string::npos)
        fy = 0.28;
    if (where.find("bottom") != std::string::npos)
        fy = 0.68;
}

} // namespace

Clue parseClue(const std::string& text) {
    Clue c;
    c.text = text;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);

    static const std::regex quote("\"([^\"]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), quote), end; it != end; ++it)
        c.quotes.push_back((*it)[1]);
    if (!c.quotes.empty()) {
        auto close = text.find('"', text.find('"') + 1);
        std::string after = text.substr(close + 1);
        if (!after.empty() && after[0] == ':')
            c.explanation = capitalised(after.substr(1));
    }

    static const std::regex coords(R"(\(x (-?[0-9.]+)-(-?[0-9.]+), y (-?[0-9.]+)-(-?[0-9.]+)\))");
    std::smatch m;
    if (std::regex_search(text, m, coords)) {
        double x1 = std::stod(m[1]), x2 = std::stod(m[2]), y1 = std::stod(m[3]),
               y2 = std::stod(m[4]);
        c.at = Box{x1, y1, x2 - x1, y2 - y1};
    }

    static const std::regex grid(
        R"((one|two|three|four|five|six|[0-9]+)-by-(one|two|three|four|five|six|[0-9]+) grid)");
    if (std::regex_search(lower, m, grid)) {
        c.gridRows = numberWord(m[1]);
        c.gridCols = numberWord(m[2]);
        static const std::regex cell("\"([^\"]+)\" in the (?:(top|middle|bottom|upper|lower) "
                                     ")?(left|centre|center|middle|right)? ?cell(?: of the "
                                     "(top|middle|bottom|upper|lower|first|last) row)?");
        for (std::sregex_iterator it(text.begin(), text.end(), cell), end; it != end; ++it) {
            auto& k = *it;
            GridCell g;
            g.text = k[1];
            std::string rowName = k[4].matched ? std::string(k[4]) : std::string(k[2]);
            g.row = rowWord(rowName);
            g.col = colWord(k[3]);
            if (c.gridRows != 3)
                g.row = std::min(g.row * (c.gridRows - 1) / 2, c.gridRows - 1);
            if (c.gridCols != 3)
                g.col = std::min(g.col * (c.gridCols - 1) / 2, c.gridCols - 1);
            c.cells.push_back(g);
        }
    }

    static const std::regex bar(
        R"((top left|top right|bottom left|bottom right|top|bottom|left|right|middle|centre) bar[^,;]*?([0-9]+) degrees)");
    for (std::sregex_iterator it(lower.begin(), lower.end(), bar), end; it != end; ++it) {
        ClueBar b;
        placeOf((*it)[1], b.fx, b.fy);
        b.degrees = std::stod((*it)[2]);
        c.bars.push_back(b);
    }

    for (const char* marker : {"left to right:", "top to bottom:"}) {
        auto items = listAfter(lower, marker);
        if (items.empty())
            continue;
        c.horizontal = std::string(marker) == "top to bottom:";
        std::vector<Rgba> cols;
        for (auto& i : items) {
            Rgba col;
            if (colourByName(thingOf(i), col)) {
                cols.push_back(col);
                c.colourNames.push_back(thingOf(i));
            }
        }
        if (cols.size() == items.size()) {
            c.colours = cols;
            c.stripes = lower.find("stripe") != std::string::npos ||
                        lower.find("flag") != std::string::npos;
            if (lower.find("upright") != std::string::npos ||
                lower.find("vertical") != std::string::npos)
                c.horizontal = false;
            if (lower.find("lying") != std::string::npos ||
                lower.find("horizontal") != std::string::npos)
                c.horizontal = true;
        } else {
            c.colourNames.clear();
            bool all = true;
            for (auto& i : items)
                all = all && hasIcon(thingOf(i));
            if (all)
                for (auto& i : items)
                    c.things.push_back(thingOf(i));
        }
        break;
    }

    auto colon = text.find(": ");
    c.caption = capitalised(colon == std::string::npos ? text : text.substr(colon + 2));
    return c;
}

namespace {

void drawGrid(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    double cell = std::min(box.w / clue.gridCols, box.h / clue.gridRows);
    Box g = Box::around(box.cx(), box.cy(), cell * clue.gridCols, cell * clue.gridRows);
    double line = std::max(0.6, cell * 0.05);
    c.rect(g, Rgba{1, 1, 1, 0.5});
    for (int i = 0; i <= clue.gridCols; ++i)
        c.line({g.x + i * cell, g.y}, {g.x + i * cell, g.bottom()}, line, ink);
    for (int j = 0; j <= clue.gridRows; ++j)
        c.line({g.x, g.y + j * cell}, {g.right(), g.y + j * cell}, line, ink);
    for (auto& k : clue.cells)
        c.text(k.text, g.x + (k.col + 0.5) * cell, g.y + (k.row + 0.5) * cell, cell * 0.62, ink,
               Align::Centre, true);
}

void drawBars(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    double len = std::min(box.w * 0.34, box.h * 0.42), thick = len * 0.22;
    c.text("turned clockwise", box.cx(), box.bottom() - len * 0.12, len * 0.16, ink.withAlpha(0.8));
    for (auto& b : clue.bars) {
        Pt at{box.x + b.fx * box.w, box.y + b.fy * box.h};
        c.polygon(turnedRect(at, len, thick, b.degrees), ink.withAlpha(0.15));
        c.polygon(turnedRect(at, len - thick * 0.3, thick * 0.7, b.degrees), ink);
        char deg[32];
        std::snprintf(deg, sizeof deg, "%g\xC2\xB0", b.degrees);
        double rad = b.degrees * M_PI / 180;
        double reach = std::abs(std::cos(rad)) * len / 2 + std::abs(std::sin(rad)) * thick / 2;
        c.text(deg, at.x + reach + thick * 0.3, at.y, thick * 0.95, colour::red.darker(0.2),
               Align::Left, true);
    }
}

void drawSwatches(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.colours.size());
    if (clue.stripes) {
        Box flag = Box::around(box.cx(), box.cy(), std::min(box.w, box.h * 1.5),
                               std::min(box.h, box.w / 1.5));
        for (int i = 0; i < n; ++i) {
            Box s = clue.horizontal ? Box{flag.x, flag.y + flag.h * i / n, flag.w, flag.h / n}
                                    : Box{flag.x + flag.w * i / n, flag.y, flag.w / n, flag.h};
            c.rect(s, clue.colours[i]);
        }
        c.strokeRoundRect(flag, 0, std::max(0.5, flag.h * 0.02), ink.withAlpha(0.7));
        return;
    }
    double s = std::min(box.w / n, box.h) * 0.8;
    for (int i = 0; i < n; ++i) {
        double cx = box.x + box.w * (i + 0.5) / n;
        c.roundRect(Box::around(cx, box.cy(), s, s), s * 0.15, ink.withAlpha(0.8));
        c.roundRect(Box::around(cx, box.cy(), s * 0.88, s * 0.88), s * 0.12, clue.colours[i]);
    }
}

void drawThings(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.things.size());
    double s = std::min(box.w / n, box.h) * 0.9;
    for (int i = 0; i < n; ++i) {
        double cx = box.x + box.w * (i + 0.5) / n;
        Box icon = Box::around(cx, box.cy() - s * 0.1, s * 0.8, s * 0.8);
        drawIcon(c, icon, clue.things[i]);
        c.text(clue.things[i], cx, icon.bottom() + s * 0.1, s * 0.16, ink);
    }
}

bool hasFigure(const Clue& clue) {
    return (clue.gridRows > 0 && clue.gridCols > 0) || !clue.bars.empty() ||
           !clue.colours.empty() || !clue.things.empty();
}

} // namespace

void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    bool grid = clue.gridRows > 0 && clue.gridCols > 0;
    if (hasFigure(clue)) {
        // A grid with its letters needs no words; other figures keep theirs beneath.
        bool caption = !(grid && !clue.cells.empty()) && clue.bars.empty() && !clue.at;
        Box figure = caption ? Box{box.x, box.y, box.w, box.h * 0.66} : box;
        if (grid)
            drawGrid(c, figure, clue, ink);
        else if (!clue.bars.empty())
            drawBars(c, figure, clue, ink);
        else if (!clue.colours.empty())
            drawSwatches(c, figure.inset(figure.h * 0.04), clue, ink);
        else
            drawThings(c, figure, clue, ink);
        if (caption) {
            std::string words = clue.caption;
            if (!clue.colourNames.empty()) {
                words.clear();
                for (auto& n : clue.colourNames)
                    words += (words.empty() ? "" : ", ") + n;
                words = capitalised(words);
            }
            c.textBox(words, {box.x, box.y + box.h * 0.68, box.w, box.h * 0.32}, box.h * 0.12, ink);
        }
        return;
    }
    if (!clue.quotes.empty()) {
        std::string writing;
        for (auto& q : clue.quotes)
            writing += (writing.empty() ? "" : "\n") + q;
        if (clue.explanation.empty()) {
            c.textBox(writing, box, box.h * 0.4, ink, true);
        } else {
            c.textBox(writing, {box.x, box.y, box.w, box.h * 0.5}, box.h * 0.32, ink, true);
            c.textBox(clue.explanation, {box.x, box.y + box.h * 0.52, box.w, box.h * 0.48},
                      box.h * 0.13, ink.withAlpha(0.85));
        }
        return;
    }
    c.textBox(capitalised(clue.text), box, box.h * 0.16, ink);
}

void posterSize(const Clue& clue, double& w, double& h) {
    if (clue.gridRows > 0 && clue.gridCols > 0 && !clue.cells.empty()) {
        w = 96, h = 100;
    } else if (!clue.bars.empty()) {
        w = 140, h = 124;
    } else if (!clue.things.empty()) {
        w = std::min(170.0, 54.0 * clue.things.size() + 12), h = 96;
    } else if (!clue.colours.empty()) {
        w = 130, h = 100;
    } else if (!clue.quotes.empty()) {
        std::size_t chars = 0;
        for (auto& q : clue.quotes)
            chars += q.size();
        w = chars > 24 ? 164 : 124;
        h = chars > 24 ? 100 : 64;
        if (!clue.explanation.empty())
            h += 44;
    } else {
        w = 160, h = 100;
    }
}

void drawCluePoster(Canvas& c, const Box& box, const Clue& clue) {
    c.roundRect({box.x + 1.5, box.y + 2, box.w, box.h}, 3, Rgba{0, 0, 0, 0.28});
    c.roundRect(box, 3, colour::paper);
    c.strokeRoundRect(box.inset(0.5), 3, 1, Rgba{0.55, 0.48, 0.36});
    c.circle(box.cx(), box.y + 4, 3, colour::red);
    c.circle(box.cx() - 0.8, box.y + 3.2, 1, Rgba{1, 1, 1, 0.7});
    drawClue(c, box.inset(std::min(box.w, box.h) * 0.08), clue, colour::ink);
}

} // namespace assetgen
