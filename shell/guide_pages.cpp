/*
 * Builds the guide's pages from a JSON file of steps and from text files holding a room's own
 * wording. loadPages reads both from a folder and passes them to composePages, which makes a Raw
 * of each step with rawStep and then lets joined merge neighbouring steps into sentences. pages
 * does this once, on its first call, and keeps the result. Unreadable JSON gives no pages, while a
 * word line or room key that does not parse is passed over.
 */
#include "shell/guide_pages.h"

#include "engine/assets.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::guide {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    auto e = s.find_last_not_of(" \t\r");
    // Blank text leaves b at npos, where substr would throw, so it gives "" instead. The carriage
    // return counts as blank, so files with Windows line ends read the same.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::string lowerFirst(std::string s) {
    // A capital second letter marks an abbreviation, which keeps its case: "Tap" becomes "tap",
    // but "TV" stays.
    if (!s.empty() && !(s.size() > 1 && std::isupper(static_cast<unsigned char>(s[1]))))
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

std::string withoutStop(std::string s) {
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

bool startsWith(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}

bool isDigitKey(const std::string& what) {
    return what.size() == 1 && std::isdigit(static_cast<unsigned char>(what[0]));
}

// The step as the data gives it, with the room's words in place of the derived ones.
struct Raw {
    // says is the sentence shown; line is the first of the step's "lines" and serves only to tell
    // whether two touches are the same.
    std::string kind, what, says, view, line;
    std::vector<int> rows;
    eng::Point at;
};

Raw rawStep(const nlohmann::json& j, const Words& w) {
    Raw r;
    r.kind = j.value("kind", "");
    r.what = j.value("what", "");
    r.says = j.value("says", "");
    r.view = j.value("view", "");
    r.rows = j.value("rows", std::vector<int>{});
    if (auto at = j.find("at"); at != j.end() && at->size() == 2)
        r.at = {(*at)[0].get<double>(), (*at)[1].get<double>()};
    if (auto lines = j.find("lines"); lines != j.end() && !lines->empty())
        r.line = (*lines)[0].get<std::string>();
    // The room's words for a step with rows are looked up by its first row alone; the words for
    // touches apply only to steps without rows.
    if (!r.rows.empty())
        if (auto it = w.rows.find(r.rows.front()); it != w.rows.end())
            r.says = it->second;
    if (r.rows.empty())
        if (auto it = w.touches.find(r.what); it != w.touches.end())
            r.says = it->second;
    // Items named as the pictures show them; marked first, so that no name is renamed twice.
    std::vector<std::string> names;
    for (auto& [item, name] : w.items) {
        const std::string derived = "the " + itemWords(item);
        // With "key" renamed to "lamp" and "lamp" to "key", replacing directly could turn "the
        // key" into "the lamp" and back again; marks keep the two apart until all items are found.
        // The closing byte keeps mark 1 from matching the start of mark 10.
        const std::string mark = "\x01" + std::to_string(names.size()) + "\x02";
        for (std::size_t p = r.says.find(derived); p != std::string::npos;
             p = r.says.find(derived, p + mark.size()))
            r.says.replace(p, derived.size(), mark);
        names.push_back("the " + name);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string mark = "\x01" + std::to_string(k) + "\x02";
        for (std::size_t p = r.says.find(mark); p != std::string::npos;
             p = r.says.find(mark, p + names[k].size()))
            r.says.replace(p, mark.size(), names[k]);
    }
    return r;
}

// Steps that a player takes as one: the same tap again and again, a code typed key by key,
// an item selected and then used.
std::vector<Step> joined(const std::vector<Raw>& raw) {
    std::vector<Step> out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const Raw& r = raw[i];
        // A run of the same touch.
        std::size_t n = 1;
        // Selecting, putting and digit keys are kept out of the count, since the cases below word
        // selections and codes in their own way.
        const bool repeats = r.kind == "touch" && r.rows.empty() &&
                             !startsWith(r.says, "Select ") && !startsWith(r.says, "Put ") &&
                             !isDigitKey(r.what);
        // Each later step is compared with the first of the run. The same sentence is enough for
        // most touches, but "Tap tile" steps must also share their line.
        while (repeats && i + n < raw.size() && raw[i + n].rows.empty() &&
               raw[i + n].view == r.view &&
               (raw[i + n].line == r.line ||
                (raw[i + n].says == r.says && !startsWith(r.says, "Tap tile"))))
            ++n;
        if (n > 1) {
            std::string text = withoutStop(raw[i + n - 1].says);
            // The count goes before the bracket for tiles and at the end otherwise: "Tap tile A
            // (top left)." three times gives "Tap tile A 3 times (top left).", and "Tap the door."
            // gives "Tap the door, 3 times."
            if (auto p = text.find(" ("); startsWith(text, "Tap tile") && p != std::string::npos)
                text = text.substr(0, p) + " " + std::to_string(n) + " times" + text.substr(p);
            else
                text += ", " + std::to_string(n) + " times";
            out.push_back({text + ".", r.view, r.at});
            // Stops on the run's last step, because the loop's own ++i then moves past it.
            i += n - 1;
            continue;
        }
        // A code on the number pad.
        if (isDigitKey(r.what)) {
            std::string code;
            std::size_t k = i;
            // The keys 1, 2, 3 and enter become "Type 123 on the number pad and press Enter.";
            // without enter the sentence ends at the pad.
            while (k < raw.size() && isDigitKey(raw[k].what))
                code += raw[k++].what;
            std::string text = "Type " + code + " on the number pad";
            if (k < raw.size() && raw[k].what == "enter") {
                text += " and press Enter";
                ++k;
            }
            out.push_back({text + ".", r.view, r.at});
            i = k - 1;
            continue;
        }
        // An item selected, then used on the next step.
        if (startsWith(r.says, "Select the ") && i + 1 < raw.size() && !raw[i + 1].rows.empty()) {
            out.push_back({withoutStop(r.says) + ", then " + lowerFirst(raw[i + 1].says),
                           raw[i + 1].view, raw[i + 1].at});
            ++i;
            continue;
        }
        out.push_back({r.says, r.view, r.at});
    }
    return out;
}

} // namespace

// Turns an item's identifier into lower-case words: "small_key" gives "small key". A space is
// added only where a capital follows a small letter, so a run of capitals stays together.
std::string itemWords(const std::string& item) {
    std::string out;
    char last = ' ';
    for (char c : item) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '-')
            out += ' ';
        else if (std::isupper(u) && std::islower(static_cast<unsigned char>(last)))
            out += std::string(" ") + static_cast<char>(std::tolower(u)); // hearingAid
        else
            out += static_cast<char>(std::tolower(u));
        last = c;
    }
    return out;
}

Words parseWords(const std::string& text) {
    Words w;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        // The first colon ends the key, so the text after it may hold more colons. A key given
        // twice keeps its last text.
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (startsWith(key, "row ")) {
            try {
                w.rows[std::stoi(key.substr(4))] = value;
            } catch (const std::exception&) {
            }
        } else if (startsWith(key, "item ")) {
            w.items[trim(key.substr(5))] = value;
        } else if (startsWith(key, "touch ")) {
            w.touches[trim(key.substr(6))] = value;
        }
    }
    return w;
}

std::map<int, Page> composePages(const nlohmann::json& paths, const std::map<int, Words>& words) {
    std::map<int, Page> out;
    if (!paths.is_object())
        return out;
    for (auto& [key, steps] : paths.items()) {
        int room = 0;
        try {
            room = std::stoi(key);
        } catch (const std::exception&) {
            continue;
        }
        // Stands in for a room without words of its own, which still gets its page, with the
        // sentences as the data has them.
        static const Words none;
        auto w = words.find(room);
        std::vector<Raw> raw;
        for (auto& s : steps)
            raw.push_back(rawStep(s, w == words.end() ? none : w->second));
        out[room] = {room, joined(raw)};
    }
    return out;
}

std::map<int, Page> loadPages(const std::string& folder) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(folder) / "paths.json");
    // Parsing without exceptions makes a missing file and malformed JSON end alike, as a discarded
    // value.
    nlohmann::json paths = nlohmann::json::parse(in, nullptr, false);
    if (paths.is_discarded())
        return {};
    std::map<int, Words> words;
    // With an error code, a missing words folder gives an empty loop instead of an exception, and
    // the pages keep the data's wording.
    std::error_code ec;
    for (auto& f : fs::directory_iterator(fs::path(folder) / "words", ec)) {
        const std::string name = f.path().stem().string(); // roomNN
        if (!startsWith(name, "room"))
            continue;
        std::ifstream w(f.path());
        std::stringstream ss;
        ss << w.rdbuf();
        try {
            // "room07" gives room 7; a name with no number after "room" throws and the file is
            // skipped.
            words[std::stoi(name.substr(4))] = parseWords(ss.str());
        } catch (const std::exception&) {
        }
    }
    return composePages(paths, words);
}

const std::map<int, Page>& pages() {
    // Loaded on first use, so the asset root must be set before then; later changes to the files
    // are not seen.
    static const std::map<int, Page> loaded = loadPages(eng::assetRoot() + "assets/guide");
    return loaded;
}

} // namespace game::guide
