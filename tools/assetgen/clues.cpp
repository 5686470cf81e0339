#include "tools/assetgen/clues.h"

#include "tools/assetgen/icons.h"
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace assetgen {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s;
}

std::string trim(std::string s) {
    auto notSpace = [](unsigned char ch) { return !std::isspace(ch); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Trims blanks and the separators a cut leaves at either end.
std::string trimClause(std::string s) {
    auto junk = [](unsigned char ch) {
        return std::isspace(ch) || ch == ',' || ch == ';' || ch == ':';
    };
    s.erase(s.begin(),
            std::find_if(s.begin(), s.end(), [&](unsigned char ch) { return !junk(ch); }));
    s.erase(std::find_if(s.rbegin(), s.rend(), [&](unsigned char ch) { return !junk(ch); }).base(),
            s.end());
    return s;
}

// What is left of a sentence once clauses are cut out of it: no "and" left hanging, no
// separators side by side (the last of them stays), nothing at the ends.
std::string tidyClause(std::string s) {
    static const std::regex andBefore(R"(\s+and\s*([,;:]))");
    static const std::regex andAfter(R"(([,;:])\s*and\s+)");
    static const std::regex doubled(R"(\s*[,;:](\s*([,;:]))+)");
    static const std::regex spaces(R"(\s{2,})");
    for (int pass = 0; pass < 3; ++pass) {
        s = std::regex_replace(s, andBefore, "$1");
        s = std::regex_replace(s, andAfter, "$1 ");
        s = std::regex_replace(s, doubled, "$2");
    }
    s = trimClause(std::regex_replace(s, spaces, " "));
    for (const char* edge : {"and ", "And "})
        if (s.rfind(edge, 0) == 0)
            s = trimClause(s.substr(4));
    if (s.size() >= 4 && s.compare(s.size() - 4, 4, " and") == 0)
        s = trimClause(s.substr(0, s.size() - 4));
    return s;
}

std::string capitalised(std::string s) {
    s = trim(s);
    if (!s.empty())
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

int wordCount(const std::string& s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string w; in >> w;)
        ++n;
    return n;
}

int numberWord(const std::string& w) {
    static const std::map<std::string, int> words = {
        {"one", 1}, {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},
        {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}};
    auto it = words.find(w);
    if (it != words.end())
        return it->second;
    return !w.empty() && std::isdigit(static_cast<unsigned char>(w[0])) ? std::stoi(w) : 0;
}

bool insideQuotes(const std::string& s, std::size_t pos) {
    return std::count(s.begin(), s.begin() + static_cast<long>(std::min(pos, s.size())), '"') % 2 ==
           1;
}

std::vector<std::string> quotesIn(const std::string& s) {
    static const std::regex quote("\"([^\"]*)\"");
    std::vector<std::string> out;
    for (std::sregex_iterator it(s.begin(), s.end(), quote), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

std::string withoutQuotes(const std::string& s) {
    static const std::regex quote("\"[^\"]*\"");
    return std::regex_replace(s, quote, "");
}

const std::regex& coordsPattern() {
    static const std::regex re(R"(\s*\(x (-?[0-9.]+)-(-?[0-9.]+), y (-?[0-9.]+)-(-?[0-9.]+)\))");
    return re;
}

std::string withoutCoords(const std::string& s) {
    std::string out = std::regex_replace(s, coordsPattern(), "");
    return std::regex_replace(out, std::regex(R"(\s*\((-?[0-9.]+), (-?[0-9.]+)\))"), "");
}

// Clause boundaries outside quotes: "; ", ", ", ": " and " and ".
struct Boundary {
    std::size_t start, end;
};

std::vector<Boundary> boundaries(const std::string& s) {
    std::vector<Boundary> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (insideQuotes(s, i))
            continue;
        if ((s[i] == ';' || s[i] == ',' || s[i] == ':') && i + 1 < s.size() && s[i + 1] == ' ')
            out.push_back({i, i + 2});
        else if (s.compare(i, 5, " and ") == 0)
            out.push_back({i, i + 5});
    }
    return out;
}

bool startsWithPlaceWord(const std::string& phrase) {
    static const char* words[] = {"on ",      "at ",     "in ",    "under ", "by ",
                                  "right of", "left of", "above ", "below ", "beside ",
                                  "near ",    "behind ", "over "};
    std::string l = lower(trim(phrase));
    for (const char* w : words)
        if (l.rfind(w, 0) == 0)
            return true;
    return false;
}

// The name of the thing a phrase describes: "a small letter box on the wall" -> "small
// letter box"; "1 in the ceiling at the top" -> "1".
std::string headOf(const std::string& phrase) {
    std::string s = " " + trim(withoutCoords(withoutQuotes(phrase))) + " ";
    std::string l = lower(s);
    static const char* cuts[] = {
        " on ",     " at ",     " in ",      " under ",  " with ",    " by ",     " reading",
        " reads",   " asking",  " low ",     " further", " before ",  " above ",  " below ",
        " beside ", " left of", " right of", " printed", " labelled", " marked",  " scratched",
        " whose",   " stuck",   " hanging",  " painted", " drawn",    " centred", " seen",
        " of the ", " (",       ",",         ";",        ":"};
    std::size_t cut = l.size();
    for (const char* k : cuts) {
        std::size_t at = l.find(k, 1);
        if (at != std::string::npos)
            cut = std::min(cut, at);
    }
    std::string head = trim(s.substr(0, cut));
    for (const char* lead : {"and ", "then ", "a ", "an ", "the "})
        if (lower(head).rfind(lead, 0) == 0)
            head = trim(head.substr(std::string(lead).size()));
    return head;
}

// "a glass of juice" -> "juice"; "a bed drawn dark" -> "bed".
std::string thingOf(std::string item) {
    item = trim(item);
    for (int pass = 0; pass < 2; ++pass)
        for (const char* lead : {"and ", "a ", "an ", "the ", "glass of ", "cup of ", "bottle of "})
            if (lower(item).rfind(lead, 0) == 0)
                item = item.substr(std::string(lead).size());
    for (const char* tail : {" drawn", " painted", " lit", " unlit"}) {
        auto at = lower(item).find(tail);
        if (at != std::string::npos)
            item = item.substr(0, at);
    }
    return trim(item);
}

// Items of a list: comma-separated, the last split at " and "; quotes kept whole.
std::vector<std::string> listItems(const std::string& s) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || (s[i] == ',' && !insideQuotes(s, i))) {
            items.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (!items.empty()) {
        std::string last = items.back();
        for (std::size_t i = 0; i + 5 <= last.size(); ++i)
            if (last.compare(i, 5, " and ") == 0 && !insideQuotes(last, i)) {
                items.back() = trim(last.substr(0, i));
                items.push_back(trim(last.substr(i + 5)));
                break;
            }
    }
    items.erase(std::remove(items.begin(), items.end(), std::string()), items.end());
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

bool allUpper(const std::string& s) {
    bool letter = false;
    for (unsigned char ch : s) {
        if (std::islower(ch))
            return false;
        letter = letter || std::isalpha(ch);
    }
    return letter;
}

// The places of the clue: every "(x a-b, y c-d)" with the phrase that names what stands there.
// They are cut out of `rest`.
void readPlaces(Clue& c, std::string& rest) {
    const std::string& t = c.text;
    std::vector<Boundary> bs = boundaries(t);
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    for (std::sregex_iterator it(t.begin(), t.end(), coordsPattern()), end; it != end; ++it) {
        const std::smatch& m = *it;
        std::size_t p0 = m.position(0), p1 = p0 + m.length(0);
        Box box{std::stod(m[1]), std::stod(m[3]), std::stod(m[2]) - std::stod(m[1]),
                std::stod(m[4]) - std::stod(m[3])};
        std::size_t segStart = 0;
        for (auto& b : bs)
            if (b.end <= p0)
                segStart = b.end;
        auto nextAfter = [&](std::size_t from) {
            for (auto& b : bs)
                if (b.start >= from)
                    return b;
            return Boundary{t.size(), t.size()};
        };
        std::string before = t.substr(segStart, p0 - segStart);
        Boundary next = nextAfter(p1);
        std::string after = t.substr(p1, next.start - p1);
        std::size_t segEnd = next.start;
        bool thingAfter = trim(before).empty() || startsWithPlaceWord(before);
        if (thingAfter && trim(after).empty() && next.end < t.size()) {
            Boundary further = nextAfter(next.end);
            after = t.substr(next.end, further.start - next.end);
            segEnd = further.start;
        }
        if (c.gridRows > 0 && !c.at) { // the grid itself is painted there
            c.at = box;
            continue;
        }
        Place p;
        p.box = box;
        // "above the panel spot (x ...)": the points may be the spot's own, which only the
        // view knows (it then draws nothing there).
        std::string l0 = lower(trim(before));
        p.namesSpot = l0.size() >= 4 && l0.compare(l0.size() - 4, 4, "spot") == 0;
        p.tag = headOf(thingAfter ? after : before);
        std::string seg = t.substr(segStart, segEnd - segStart);
        p.quotes = quotesIn(seg);
        p.writingAbove = lower(seg).find("above it") != std::string::npos;
        cuts.push_back({segStart, segEnd});
        if (lower(p.tag).find("door") != std::string::npos && p.quotes.empty()) {
            c.door = box;
            continue;
        }
        if (!p.tag.empty() && std::isdigit(static_cast<unsigned char>(p.tag[0]))) {
            // Numbered places are the things the sentence began with ("four small lamps,
            // each with a number plate: 1 in the ceiling (x ...), 2 ...").
            std::string head = headOf(t.substr(0, t.find(':')));
            if (hasIcon(head))
                p.kind = head;
        }
        c.places.push_back(p);
    }
    static const std::regex clock(
        R"(clock centred at \((-?[0-9.]+), (-?[0-9.]+)\)(?:, radius about ([0-9.]+))?)");
    std::smatch m;
    if (std::regex_search(t, m, clock)) {
        ClueClock k;
        k.centre = {std::stod(m[1]), std::stod(m[2])};
        if (m[3].matched)
            k.radius = std::stod(m[3]);
        std::smatch n;
        static const std::regex numbers(R"(numbers ((?:[0-9]+(?:, | and )?)+))");
        if (std::regex_search(t, n, numbers)) {
            std::string list = n[1];
            static const std::regex digits("[0-9]+");
            for (std::sregex_iterator d(list.begin(), list.end(), digits), e; d != e; ++d)
                k.numbers.push_back(d->str());
        }
        c.clock = k;
        std::size_t at = m.position(0), from = 0, to = t.size();
        for (auto& b : bs) {
            if (t[b.start] != ';')
                continue;
            if (b.end <= at)
                from = b.end;
            else if (b.start > at && to == t.size())
                to = b.start;
        }
        cuts.push_back({from, to});
    }
    std::sort(cuts.begin(), cuts.end());
    std::string out;
    std::size_t pos = 0;
    for (auto& [a, b] : cuts) {
        if (a > pos)
            out += t.substr(pos, a - pos);
        pos = std::max(pos, b);
    }
    out += t.substr(std::min(pos, t.size()));
    // A leftover that begins with "and" only went on describing the last place.
    std::string left = trim(out);
    if (!cuts.empty() && lower(left).rfind("and ", 0) == 0 && quotesIn(left).empty())
        left.clear();
    rest = tidyClause(withoutCoords(left));
}

void readList(Clue& c) {
    std::string l = lower(c.rest);
    std::size_t start = std::string::npos;
    std::size_t markerAt = std::string::npos;
    for (const char* marker : {"left to right", "top to bottom"}) {
        auto at = l.find(marker);
        if (at != std::string::npos) {
            markerAt = at;
            start = at + std::string(marker).size();
            c.horizontal = std::string(marker) == "top to bottom";
            break;
        }
    }
    if (start == std::string::npos) {
        for (std::size_t i = 0; i + 1 < c.rest.size(); ++i)
            if (c.rest[i] == ':' && c.rest[i + 1] == ' ' && !insideQuotes(c.rest, i))
                start = i + 1, markerAt = i;
    }
    if (start == std::string::npos)
        return;
    std::size_t stop = c.rest.size();
    for (std::size_t i = start; i < c.rest.size(); ++i)
        if ((c.rest[i] == ';' ||
             (c.rest[i] == '.' && (i + 1 == c.rest.size() || c.rest[i + 1] == ' '))) &&
            !insideQuotes(c.rest, i)) {
            stop = i;
            break;
        }
    std::string listText = trimClause(c.rest.substr(start, stop - start));
    std::vector<std::string> items = listItems(listText);
    if (items.size() < 2)
        return;

    std::vector<Swatch> swatches;
    int coloured = 0;
    bool labelled = l.find("labelled") != std::string::npos;
    for (auto& item : items) {
        Swatch s;
        std::string lead = thingOf(item);
        std::istringstream words(lower(lead));
        std::string first;
        words >> first;
        if (colourByName(first, s.colour)) {
            s.coloured = true;
            ++coloured;
            std::string more = trim(lead.substr(std::min(lead.size(), first.size())));
            if (!more.empty() && wordCount(more) <= 2)
                s.label = more;
            else if (labelled && allUpper(item))
                s.label = trim(item);
        } else {
            auto q = quotesIn(item);
            s.label = q.empty() ? "" : q.front();
        }
        swatches.push_back(s);
    }
    if (coloured >= 2 && coloured * 3 >= static_cast<int>(items.size()) * 2) {
        c.swatches = swatches;
        c.stripes = l.find("stripe") != std::string::npos || l.find("flag") != std::string::npos ||
                    l.find("band") != std::string::npos;
        if (l.find("upright") != std::string::npos || l.find("vertical") != std::string::npos)
            c.horizontal = false;
        if (l.find("lying") != std::string::npos || l.find("horizontal") != std::string::npos ||
            l.find("column") != std::string::npos)
            c.horizontal = true;
        bool anyLabel = std::any_of(swatches.begin(), swatches.end(),
                                    [](const Swatch& s) { return !s.label.empty(); });
        std::string more = trimClause(c.rest.substr(std::min(stop, c.rest.size())));
        c.caption = capitalised(trimClause(anyLabel ? c.rest.substr(0, markerAt) : listText));
        if (wordCount(more) >= 3) // what the room adds after the list ("seen turned ...")
            c.caption += "; " + more;
        return;
    }
    std::vector<ClueThing> things;
    for (auto& item : items) {
        std::string name = thingOf(item);
        if (!hasIcon(name))
            return;
        std::string li = lower(item);
        int light =
            li.find("dark") != std::string::npos || li.find("unlit") != std::string::npos      ? -1
            : (li.find("bright") != std::string::npos || li.find(" lit") != std::string::npos) ? 1
                                                                                               : 0;
        things.push_back({name, light});
    }
    c.things = things;
    c.caption = capitalised(listText);
}

} // namespace

bool Clue::hasFigure() const {
    return (gridRows > 0 && gridCols > 0 && !at) || !bars.empty() || !swatches.empty() ||
           !things.empty() || balls > 0;
}

std::string Clue::tag() const {
    return headOf(text);
}

bool Clue::hasPosterContent() const {
    return hasFigure() || !quotes.empty() || wordCount(rest) >= 4;
}

Clue parseClue(const std::string& text) {
    Clue c;
    c.text = text;
    const std::string l = lower(text);
    std::smatch m;

    static const std::regex grid(
        R"((one|two|three|four|five|six|[0-9]+)-by-(one|two|three|four|five|six|[0-9]+) grid)");
    if (std::regex_search(l, m, grid)) {
        c.gridRows = numberWord(m[1]);
        c.gridCols = numberWord(m[2]);
        static const std::regex cell(
            "\"([^\"]+)\" in the (?:(top|middle|bottom|upper|lower) )?(left|centre|center|middle|"
            "right)? ?cell(?: of the (top|middle|bottom|upper|lower|first|last) row)?");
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

    readPlaces(c, c.rest);

    static const std::regex bar(R"((top left|top right|bottom left|bottom right|top|bottom|left|)"
                                R"(right|middle|centre) bar[^,;]*?([0-9]+) degrees)");
    for (std::sregex_iterator it(l.begin(), l.end(), bar), end; it != end; ++it) {
        ClueBar b;
        placeOf((*it)[1], b.fx, b.fy);
        b.degrees = std::stod((*it)[2]);
        c.bars.push_back(b);
    }

    if (c.gridRows == 0 && c.bars.empty())
        readList(c);

    static const std::regex balls(R"(\b(one|two|three|four|five|six|seven|eight|nine|ten|[0-9]+) )"
                                  R"(([a-z]+) (balls?|dots?|circles?|spots?)\b)");
    std::string lr = lower(c.rest);
    if (std::regex_search(lr, m, balls) && colourByName(m[2], c.ballColour)) {
        c.balls = std::min(numberWord(m[1]), 24);
        c.onCloth = lr.find("cloth") != std::string::npos ||
                    lr.find("snooker") != std::string::npos ||
                    lr.find("table") != std::string::npos;
    }

    c.quotes = quotesIn(c.rest);
    if (!c.quotes.empty()) {
        std::size_t open = c.rest.find('"');
        std::size_t close = c.rest.find('"', open + 1);
        std::size_t lastClose = c.rest.rfind('"');
        std::string before = c.rest.substr(0, open);
        std::string after = c.rest.substr(lastClose + 1);
        bool explains = !after.empty() && after[0] == ':';
        c.note = wordCount(before) <= 12 && before.find(';') == std::string::npos &&
                 (explains || wordCount(after) <= 6);
        std::string afterFirst = c.rest.substr(close + 1);
        if (!afterFirst.empty() && afterFirst[0] == ':')
            c.explanation = capitalised(afterFirst.substr(1));
    }
    if (c.caption.empty())
        c.caption = c.note ? c.explanation : capitalised(c.rest);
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

Rgba textOn(const Rgba& bg) {
    double lum = 0.3 * bg.r + 0.59 * bg.g + 0.11 * bg.b;
    return lum > 0.55 ? colour::ink : colour::white;
}

void drawSwatches(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.swatches.size());
    auto fillOf = [](const Swatch& s) { return s.coloured ? s.colour : Rgba{0.97, 0.97, 0.95}; };
    if (clue.stripes) {
        Box flag = clue.horizontal ? box
                                   : Box::around(box.cx(), box.cy(), std::min(box.w, box.h * 1.5),
                                                 std::min(box.h, box.w / 1.5));
        for (int i = 0; i < n; ++i) {
            Box s = clue.horizontal ? Box{flag.x, flag.y + flag.h * i / n, flag.w, flag.h / n}
                                    : Box{flag.x + flag.w * i / n, flag.y, flag.w / n, flag.h};
            c.rect(s, fillOf(clue.swatches[i]));
            if (!clue.swatches[i].label.empty())
                c.textBox(clue.swatches[i].label, s.inset(std::min(s.w, s.h) * 0.08),
                          std::min(s.h * 0.75, s.w * 0.5), textOn(fillOf(clue.swatches[i])), true);
        }
        c.strokeRoundRect(flag, 0, std::max(0.5, std::min(flag.w, flag.h) * 0.02),
                          ink.withAlpha(0.7));
        return;
    }
    if (clue.horizontal) { // a column of squares
        double s = std::min(box.h / n, box.w) * 0.84;
        for (int i = 0; i < n; ++i) {
            double cy = box.y + box.h * (i + 0.5) / n;
            Box sq = Box::around(box.cx(), cy, s, s);
            c.roundRect(sq, s * 0.15, ink.withAlpha(0.8));
            c.roundRect(sq.inset(s * 0.06), s * 0.12, fillOf(clue.swatches[i]));
            if (!clue.swatches[i].label.empty())
                c.textBox(clue.swatches[i].label, sq.inset(s * 0.12), s * 0.5,
                          textOn(fillOf(clue.swatches[i])), true);
        }
        return;
    }
    double s = std::min(box.w / n, box.h) * 0.84;
    for (int i = 0; i < n; ++i) {
        double cx = box.x + box.w * (i + 0.5) / n;
        Box sq = Box::around(cx, box.cy(), s, s);
        c.roundRect(sq, s * 0.15, ink.withAlpha(0.8));
        c.roundRect(sq.inset(s * 0.06), s * 0.12, fillOf(clue.swatches[i]));
        if (!clue.swatches[i].label.empty())
            c.textBox(clue.swatches[i].label, sq.inset(s * 0.12), s * 0.5,
                      textOn(fillOf(clue.swatches[i])), true);
    }
}

void drawThings(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    int n = static_cast<int>(clue.things.size());
    double s = std::min(box.w / n, box.h) * 0.9;
    for (int i = 0; i < n; ++i) {
        const ClueThing& t = clue.things[i];
        double cx = box.x + box.w * (i + 0.5) / n;
        Box icon = Box::around(cx, box.cy() - s * 0.1, s * 0.8, s * 0.8);
        if (t.light > 0)
            c.circle(icon.cx(), icon.cy(), s * 0.45, colour::highlight.withAlpha(0.7));
        drawIcon(c, icon, t.name);
        if (t.light < 0)
            c.roundRect(icon.inset(-s * 0.04), s * 0.1, Rgba{0.05, 0.05, 0.1, 0.6});
        std::string label = t.name + (t.light > 0 ? " (bright)" : t.light < 0 ? " (dark)" : "");
        c.textBox(label, {cx - s * 0.5, icon.bottom() + s * 0.02, s, s * 0.2}, s * 0.15, ink);
    }
}

void drawBalls(Canvas& c, const Box& box, const Clue& clue) {
    if (clue.onCloth) {
        c.roundRect(box, std::min(box.w, box.h) * 0.08, colour::brown);
        c.roundRect(box.inset(std::min(box.w, box.h) * 0.06), std::min(box.w, box.h) * 0.05,
                    Rgba{0.1, 0.5, 0.25});
    }
    int n = clue.balls;
    int cols = std::min(n, 6), rows = (n + cols - 1) / cols;
    double s = std::min(box.w / cols, box.h / rows) * 0.7;
    for (int i = 0; i < n; ++i) {
        double cx = box.x + box.w * ((i % cols) + 0.5) / cols;
        double cy = box.y + box.h * ((i / cols) + 0.5) / rows;
        c.circle(cx, cy, s / 2, clue.ballColour);
        c.circle(cx - s * 0.15, cy - s * 0.15, s * 0.12, Rgba{1, 1, 1, 0.6});
    }
}

} // namespace

void drawClue(Canvas& c, const Box& box, const Clue& clue, const Rgba& ink) {
    bool grid = clue.gridRows > 0 && clue.gridCols > 0;
    if (clue.hasFigure() || (grid && clue.at)) {
        // A grid with its letters and turned bars need no words; other figures keep theirs.
        bool caption = !(grid && !clue.cells.empty()) && clue.bars.empty() && !clue.at &&
                       !clue.caption.empty();
        Box figure = caption ? Box{box.x, box.y, box.w, box.h * 0.66} : box;
        if (grid)
            drawGrid(c, figure, clue, ink);
        else if (!clue.bars.empty())
            drawBars(c, figure, clue, ink);
        else if (!clue.swatches.empty())
            drawSwatches(c, figure.inset(figure.h * 0.04), clue, ink);
        else if (!clue.things.empty())
            drawThings(c, figure, clue, ink);
        else
            drawBalls(c, figure.inset(figure.h * 0.04), clue);
        if (caption)
            c.textBox(clue.caption, {box.x, box.y + box.h * 0.68, box.w, box.h * 0.32},
                      box.h * 0.12, ink);
        return;
    }
    if (!clue.quotes.empty()) {
        std::string writing;
        for (auto& q : clue.quotes)
            writing += (writing.empty() ? "" : "\n") + q;
        if (clue.note && clue.explanation.empty()) {
            c.textBox(writing, box, box.h * 0.4, ink, true);
        } else if (clue.note) {
            c.textBox(writing, {box.x, box.y, box.w, box.h * 0.5}, box.h * 0.32, ink, true);
            c.textBox(clue.explanation, {box.x, box.y + box.h * 0.52, box.w, box.h * 0.48},
                      box.h * 0.13, ink.withAlpha(0.85));
        } else {
            c.textBox(writing, {box.x, box.y, box.w, box.h * 0.4}, box.h * 0.26, ink, true);
            c.textBox(clue.caption, {box.x, box.y + box.h * 0.43, box.w, box.h * 0.57},
                      box.h * 0.12, ink.withAlpha(0.85));
        }
        return;
    }
    c.textBox(capitalised(clue.rest), box, box.h * 0.16, ink);
}

void posterSize(const Clue& clue, double& w, double& h) {
    if (clue.gridRows > 0 && clue.gridCols > 0 && !clue.cells.empty()) {
        w = 96, h = 100;
    } else if (!clue.bars.empty()) {
        w = 140, h = 124;
    } else if (!clue.things.empty()) {
        w = std::min(180.0, 52.0 * clue.things.size() + 12), h = 100;
    } else if (!clue.swatches.empty()) {
        w = 136, h = clue.stripes && clue.horizontal ? 130 : 100;
    } else if (clue.balls > 0) {
        w = 140, h = 100;
    } else if (!clue.quotes.empty() && clue.note) {
        std::size_t chars = 0;
        for (auto& q : clue.quotes)
            chars += q.size();
        w = chars > 24 ? 164 : 124;
        h = chars > 24 ? 100 : 64;
        if (!clue.explanation.empty())
            h += 44;
    } else {
        w = 170, h = clue.rest.size() > 110 ? 130 : 110;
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

void drawPlace(Canvas& c, const Place& p, bool onSpot, bool withIcon) {
    const Box& b = p.box;
    std::string writing;
    for (auto& q : p.quotes)
        writing += (writing.empty() ? "" : " / ") + q;
    bool number = !p.tag.empty() && std::all_of(p.tag.begin(), p.tag.end(),
                                                [](unsigned char ch) { return std::isdigit(ch); });
    auto plate = [&](const std::string& text, Pt centre, double size) {
        double w = c.textWidth(text, size, true) + size, h = size * 1.5;
        Box pl = Box::around(centre.x, centre.y, w, h);
        c.roundRect({pl.x + 1, pl.y + 1.5, pl.w, pl.h}, 3, Rgba{0, 0, 0, 0.3});
        c.roundRect(pl, 3, colour::paper);
        c.strokeRoundRect(pl.inset(0.4), 3, 0.8, Rgba{0.5, 0.4, 0.3});
        c.text(text, pl.cx(), pl.cy(), size, colour::ink, Align::Centre, true);
        return pl;
    };
    if (onSpot && p.namesSpot)
        return;
    if (onSpot) {
        // The spot marks the place; add what the player must read there: its number beside
        // it, its writing above or inside its foot, an icon of what stands there.
        if (number)
            plate(p.tag, {b.x > 20 ? b.x - 9 : b.right() + 9, std::clamp(b.cy(), 10.0, 350.0)}, 10);
        if (!writing.empty()) {
            double y = p.writingAbove ? b.y - 9 : std::min(b.bottom(), 360.0) - 10;
            plate(writing, {std::clamp(b.cx(), 40.0, 280.0), std::clamp(y, 9.0, 350.0)}, 11);
        } else if (withIcon && hasIcon(p.iconName())) {
            double m = std::min({b.w, b.h, 44.0}) * 0.8;
            drawIcon(c, Box::around(b.cx(), b.cy() + 3, m, m), p.iconName());
        }
        return;
    }
    double m = std::min(b.w, b.h);
    if (number) {
        Box pl = Box::around(b.cx(), b.cy(), std::max(18.0, m * 0.7), std::max(18.0, m * 0.7));
        c.roundRect(pl, 4, colour::paper);
        c.strokeRoundRect(pl.inset(0.5), 4, 1, Rgba{0.5, 0.4, 0.3});
        c.text(p.tag, pl.cx(), pl.cy(), pl.h * 0.6, colour::ink, Align::Centre, true);
        return;
    }
    Box body = b.inset(std::min(2.0, m * 0.05));
    c.roundRect({body.x + 1.5, body.y + 2, body.w, body.h}, 5, Rgba{0, 0, 0, 0.25});
    c.roundRect(body, 5, Rgba{0.78, 0.62, 0.42});
    c.roundRect(body.inset(std::min(3.0, m * 0.08)), 4, colour::paper);
    Box in = body.inset(std::min(6.0, m * 0.14));
    bool icon = hasIcon(p.tag);
    if (!writing.empty()) {
        if (icon) {
            drawIcon(c, {in.x, in.y, in.w, in.h * 0.45}, p.tag);
            c.textBox(writing, {in.x, in.y + in.h * 0.5, in.w, in.h * 0.5}, in.h * 0.3, colour::ink,
                      true);
        } else {
            c.textBox(writing, in, in.h * 0.45, colour::ink, true);
        }
    } else if (icon) {
        drawIcon(c, {in.x, in.y, in.w, in.h * 0.72}, p.tag);
        c.textBox(p.tag, {in.x, in.y + in.h * 0.74, in.w, in.h * 0.26}, in.h * 0.22, colour::ink);
    } else {
        c.textBox(p.tag, in, in.h * 0.3, colour::ink, true);
    }
}

void drawClueClock(Canvas& c, const ClueClock& k) {
    double r = k.radius;
    c.circle(k.centre.x + 1, k.centre.y + 1.5, r, Rgba{0, 0, 0, 0.25});
    c.circle(k.centre.x, k.centre.y, r, colour::wood.darker(0.3));
    c.circle(k.centre.x, k.centre.y, r * 0.88, colour::white);
    for (int h = 0; h < 12; ++h) {
        double t = (h * 30 - 90) * M_PI / 180;
        c.line({k.centre.x + r * 0.78 * std::cos(t), k.centre.y + r * 0.78 * std::sin(t)},
               {k.centre.x + r * 0.86 * std::cos(t), k.centre.y + r * 0.86 * std::sin(t)},
               std::max(0.8, r * 0.05), colour::ink);
    }
    for (auto& n : k.numbers) {
        int h = std::stoi(n) % 12;
        double t = (h * 30 - 90) * M_PI / 180;
        c.text(n, k.centre.x + r * 0.6 * std::cos(t), k.centre.y + r * 0.6 * std::sin(t), r * 0.26,
               colour::ink, Align::Centre, true);
    }
    c.circle(k.centre.x, k.centre.y, r * 0.06, colour::ink);
}

} // namespace assetgen
