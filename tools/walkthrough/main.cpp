// Writes the walkthrough as one static HTML page: a section per room, each step folded away
// until the reader opens it, with the picture of the view where it happens.
// usage: walkthrough_page GUIDE_DIR OUT_HTML  (GUIDE_DIR holds paths.json and words/)

#include "shell/guide_pages.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Works one character at a time, so the ampersand in an entity it has just written is not escaped
// again: a<b becomes a&lt;b. Double quotes are replaced too, which lets the result sit inside a
// double-quoted attribute as well as in body text.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Takes a fraction, not a percentage: 0.5 gives 50.0%. Callers clamp to 0..1 first, so the longest
// result is 100.0%, well within the buffer.
std::string percent(double v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", v * 100);
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: walkthrough_page GUIDE_DIR OUT_HTML\n";
        return 2;
    }
    const auto pages = game::guide::loadPages(argv[1]);
    // Checked before the output is opened, because opening truncates: with no pages, an existing
    // OUT_HTML stays untouched.
    if (pages.empty()) {
        std::cerr << "walkthrough_page: no paths in " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    // .pic is position:relative so that the dot's left and top percentages are measured against
    // the picture's box; the negative margins then pull the dot back over its point.
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>Fifty Rooms: walkthrough</title>\n<style>\n"
           "body{font-family:sans-serif;max-width:40em;margin:1em auto;padding:0 1em;color:#222}\n"
           "nav a{margin-right:.4em}\ndetails{margin:.4em 0}\nsummary{cursor:pointer;color:#06c}\n"
           ".step{display:flex;gap:.8em;align-items:flex-start;margin:.3em 0 .6em}\n"
           ".pic{position:relative;width:128px;flex:none}\n.pic img{width:128px;display:block}\n"
           ".dot{position:absolute;width:10px;height:10px;margin:-5px 0 0 -5px;border-radius:50%;"
           "background:#f22;border:1px solid #fff}\n</style></head><body>\n"
           "<h1>Fifty Rooms: walkthrough</h1>\n<p>Stuck? Open one step at a time.</p>\n<nav>";
    // Each href must match the section id written in the loop below.
    for (auto& [room, page] : pages)
        out << "<a href=\"#room" << room << "\">" << room << "</a>";
    out << "</nav>\n";
    for (auto& [room, page] : pages) {
        out << "<section id=\"room" << room << "\"><h2>Room " << room << "</h2>\n";
        // Numbering restarts at 1 in each room.
        int k = 0;
        for (auto& s : page.steps) {
            ++k;
            // Maps x from -32..352 to 0..1, so x = 160 gives 192 / 384 = 0.5. Values outside are
            // clamped, keeping the dot's centre on the picture's edge.
            const double fx = std::min(1.0, std::max(0.0, (s.at.x + 32) / 384));
            // The same mapping for y, over -42..360: y = 159 gives 201 / 402 = 0.5.
            const double fy = std::min(1.0, std::max(0.0, (s.at.y + 42) / 402));
            // The browser resolves the image path against the page's own location, so OUT_HTML
            // belongs in a directory beside assets.
            out << "<details><summary>Show step " << k << "</summary><div class=\"step\">"
                << "<div class=\"pic\"><img alt=\"\" src=\"../assets/rooms/room" << room << "/"
                << escaped(s.view) << "\"><span class=\"dot\" style=\"left:" << percent(fx)
                << ";top:" << percent(fy) << "\"></span></div><p>" << escaped(s.text)
                << "</p></div></details>\n";
        }
        out << "</section>\n";
    }
    out << "</body></html>\n";
    // Stream errors stick, so a failed open or earlier failed write still shows here and gives
    // exit status 1.
    return out ? 0 : 1;
}
