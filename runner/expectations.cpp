/*
 * Checks what a play script expects against the state of the running engine. One static table
 * joins the two sides: findExpectation gives the row, the parser verifies the arguments against
 * its shape string, and the handler can then index c.args without checking their number again. A
 * handler returns an empty string on success and otherwise a phrase saying what was found. The
 * sounds and opened handlers also move the marks in ExpectContext, so their results depend on
 * where in the script they stand.
 */
#include "runner/expectations.h"

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/services/json_store.h"
#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "runner/state.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace runner {

namespace {

// Absolute, in the unit of the value compared: the same 0.01 applies to a position, an alpha and a
// colour channel.
constexpr double kTolerance = 0.01;

// Arguments were checked by the parser; strtod also takes the tiniest ones (no range error).
double num(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// Rounds to three decimals for messages, one digit finer than the tolerance. The stream then keeps
// six significant digits, so 1234.5678 prints as 1234.57.
std::string fmt(double v) {
    std::ostringstream o;
    o << std::round(v * 1000) / 1000;
    return o.str();
}

// The extra 1e-9 lets a difference of 0.01 pass when binary rounding makes it slightly larger, as
// in 1.01 against 1.
bool near(double a, double b) {
    return std::abs(a - b) <= kTolerance + 1e-9;
}

// Compares on the circle: 359.995 and 0 lie 0.005 apart the shorter way round, so they match.
// Whole turns drop out too, so 720 equals 0.
bool nearAngle(double a, double b) {
    double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d) <= kTolerance + 1e-9;
}

// Counts objects, not distinct files: a picture carried by three visible nodes counts three times.
int picturesShown(ExpectContext& ctx, const std::string& file) {
    int n = 0;
    for (auto& v : visibleObjects(ctx.engine))
        if (pictureName(*v.node) == file)
            ++n;
    return n;
}

// The whole text must match, case included; part of a longer text does not count.
bool textShown(ExpectContext& ctx, const std::string& text) {
    for (auto& v : visibleObjects(ctx.engine))
        if (v.node->kind == eng::Kind::Text && v.node->text == text)
            return true;
    return false;
}

// A key's value in a table against the value the script wrote.
std::string compareKey(const nlohmann::json& table, const Command& c, const char* missing) {
    // Needs the key in c.args[0] and the parsed JSON in c.value, as shape j provides. Equality is
    // the JSON library's: 1 matches 1.0 but not "1".
    auto it = table.find(c.args[0]);
    if (it == table.end())
        return missing;
    return *it == c.value ? "" : "the value is " + it->dump();
}

std::string scene(ExpectContext& ctx, const Command& c) {
    std::string now = ctx.engine.scenes().currentName();
    return now == c.args[0] ? "" : "the scene shown is " + now;
}

std::string shown(ExpectContext& ctx, const Command& c) {
    return picturesShown(ctx, c.args[0]) > 0 ? "" : "not shown";
}

std::string notShown(ExpectContext& ctx, const Command& c) {
    return picturesShown(ctx, c.args[0]) == 0 ? "" : "shown";
}

std::string count(ExpectContext& ctx, const Command& c) {
    int n = picturesShown(ctx, c.args[0]);
    // Shape w admits at most nine digits, so stoi cannot overflow here.
    return n == std::stoi(c.args[1]) ? "" : "shown " + std::to_string(n) + " times";
}

std::string text(ExpectContext& ctx, const Command& c) {
    return textShown(ctx, c.args[0]) ? "" : "no such text is shown";
}

std::string noText(ExpectContext& ctx, const Command& c) {
    return textShown(ctx, c.args[0]) ? "the text is shown" : "";
}

std::string setting(ExpectContext&, const Command& c) {
    return compareKey(game::gamesettings(), c, "no such key");
}

std::string saved(ExpectContext& ctx, const Command& c) {
    // Read as the game reads it: bounded, and never held up by what stands there.
    eng::StoredTable onDisk = ctx.engine.store().read(game::kSettingsFile);
    if (onDisk.kind == eng::StoredTable::Kind::Missing)
        return "settings.json does not exist";
    if (onDisk.kind != eng::StoredTable::Kind::Table)
        return "settings.json holds no table (" + onDisk.reason + ")";
    return compareKey(onDisk.table, c, "no such key");
}

std::string global(ExpectContext&, const Command& c) {
    return compareKey(globalsJson(), c, "no such field");
}

std::string flag(ExpectContext&, const Command& c) {
    bool v = game::globals().flag(c.args[0]);
    return v == (c.args[1] == "true") ? "" : std::string("the flag is ") + (v ? "true" : "false");
}

std::string sounds(ExpectContext& ctx, const Command& c) {
    int now = touchSoundsPlayed(ctx.audio);
    int played = now - ctx.soundsMark;
    // The mark moves even when the check fails. With 5 sounds at the old mark and 7 now, this
    // check compares 2, and another straight after it compares 0.
    ctx.soundsMark = now;
    return played == std::stoi(c.args[0]) ? "" : "played " + std::to_string(played);
}

std::string music(ExpectContext& ctx, const Command& c) {
    bool playing = ctx.audio.isPlaying(1);
    // Shape m leaves only two words, so anything other than "playing" means stopped.
    return (c.args[0] == "playing") == playing
               ? ""
               : std::string("the music is ") + (playing ? "playing" : "stopped");
}

std::string alert(ExpectContext& ctx, const Command& c) {
    if (ctx.engine.alerts().empty())
        return "no alert is up";
    // Only the last alert in the list is compared; earlier ones still up are not looked at.
    const std::string& t = ctx.engine.alerts().back().title;
    return t == c.args[0] ? "" : "the alert is \"" + t + "\"";
}

std::string noAlert(ExpectContext& ctx, const Command&) {
    const auto& alerts = ctx.engine.alerts();
    return alerts.empty() ? "" : "the alert \"" + alerts.back().title + "\" is up";
}

// Compares only the newest request since the mark. After two requests the first is passed over for
// good, because the mark then moves to the end of the list. With no request since the mark the
// word is "none", which a script can expect as well.
std::string opened(ExpectContext& ctx, const Command& c) {
    const auto& rec = ctx.engine.opened();
    std::string last = "none";
    if (rec.size() > ctx.openedMark)
        last = rec.back().kind;
    ctx.openedMark = rec.size();
    return last == c.args[0] ? "" : "last opened: " + last;
}

std::string selected(ExpectContext& ctx, const Command& c) {
    eng::Scene* s = ctx.engine.scenes().current();
    if (!s)
        return "no scene";
    eng::Node* item = nullptr;
    // Searches the current scene's tree, not the list from visibleObjects. The test of `item`
    // keeps the first match, so a later item of the same name is ignored.
    eng::forEachNode(s->view(), [&](eng::Node& n) {
        if (const game::ItemData* d = game::itemData(n); !item && d && d->name == c.args[0])
            item = &n;
    });
    if (!item)
        return "no item named " + c.args[0];
    const bool isSelected = game::isSelectedItem(*item);
    return isSelected == (c.args[1] == "true")
               ? ""
               : std::string("the item is ") + (isSelected ? "" : "not ") + "selected";
}

// "file:NAME#k" split into its parts; k defaults to 1.
struct Selector {
    std::string type, value;
    int k = 1;
};

// The first colon ends the type, so the value may hold more colons. The last # starts an index
// only when nothing but digits follows: "text:A#b" keeps its #, while "text:A#2" means the second
// A. A value that itself ends so needs an index of its own: "text:A#2#1" picks the first "A#2".
std::optional<Selector> parseSelector(const std::string& s) {
    auto colon = s.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    Selector sel;
    sel.type = s.substr(0, colon);
    sel.value = s.substr(colon + 1);
    if (auto hash = sel.value.rfind('#'); hash != std::string::npos) {
        std::string k = sel.value.substr(hash + 1);
        if (!k.empty() && k.find_first_not_of("0123456789") == std::string::npos) {
            sel.k = std::stoi(k);
            sel.value = sel.value.substr(0, hash);
        }
    }
    return sel;
}

// The object a selector picks among the visible ones, or the failure.
struct Picked {
    // Null with an empty failure means that the selector was well formed but matched nothing;
    // `look` words that case itself. The pointer leads into the vector given to pick, so that
    // vector must outlive it.
    const VisibleObject* object = nullptr;
    std::string failure;
};

Picked pick(const Selector& sel, const std::vector<VisibleObject>& objs, const std::string& arg) {
    if (sel.type == "at") {
        auto comma = sel.value.find(',');
        if (comma == std::string::npos)
            return {nullptr, "bad point " + sel.value};
        eng::Point p{num(sel.value.substr(0, comma)), num(sel.value.substr(comma + 1))};
        int k = 0;
        // Counts hits from the back of the list, so k = 1 is the last object under the point. The
        // other selectors count from the front.
        for (auto it = objs.rbegin(); it != objs.rend(); ++it)
            if (it->node->hitTest(p) && ++k == sel.k)
                return {&*it, ""};
        return {};
    }
    if (sel.type != "file" && sel.type != "text" && sel.type != "kind")
        return {nullptr, "bad selector " + arg};
    int k = 0;
    for (auto& v : objs) {
        bool match = false;
        if (sel.type == "file")
            match = pictureName(*v.node) == sel.value;
        else if (sel.type == "text")
            match = v.node->kind == eng::Kind::Text && v.node->text == sel.value;
        else
            match = sel.value == eng::kindName(v.node->kind);
        // The count rises only on a match and starts at 1, so "#0" picks nothing.
        if (match && ++k == sel.k)
            return {&v, ""};
    }
    return {};
}

// Wants three numbers parted by commas, such as "1,0.5,0", and compares channel by channel with
// the usual tolerance. An object without a fill is reported before the wanted colour is looked at.
std::string compareFill(const nlohmann::json& j, const std::string& want) {
    if (!j.contains("fill"))
        return "the object has no fill";
    std::vector<double> rgb;
    std::stringstream ss(want);
    std::string part;
    while (std::getline(ss, part, ','))
        rgb.push_back(num(part));
    if (rgb.size() != 3)
        return "bad colour " + want;
    const auto& f = j["fill"];
    for (int i = 0; i < 3; ++i)
        if (!near(f[i].get<double>(), rgb[i]))
            return "the fill is " + f.dump();
    return "";
}

// The object's property as `dump` gives it against the value the script wrote.
std::string compareProperty(const nlohmann::json& j, const std::string& prop,
                            const std::string& want) {
    if (prop == "fill")
        return compareFill(j, want);
    if (prop == "blend")
        return j["blend"] == want ? "" : "the blend is " + j["blend"].get<std::string>();
    // Each name listed here must be a number in what objectJson returns, because operator[] on a
    // const JSON object requires the key to exist. Only rotation is compared round the circle.
    static const std::array<const char*, 7> numeric = {"alpha", "x",        "y",       "w",
                                                       "h",     "exposure", "rotation"};
    for (const char* p : numeric)
        if (prop == p) {
            double v = j[prop].get<double>();
            double w = num(want);
            bool ok = prop == "rotation" ? nearAngle(v, w) : near(v, w);
            return ok ? "" : "the " + prop + " is " + fmt(v);
        }
    return "unknown property " + prop;
}

std::string look(ExpectContext& ctx, const Command& c) {
    const auto& a = c.args;
    auto sel = parseSelector(a[0]);
    if (!sel)
        return "bad selector " + a[0];
    // Kept in a local until the end, since picked.object points into it.
    auto objs = visibleObjects(ctx.engine);
    Picked picked = pick(*sel, objs, a[0]);
    if (!picked.failure.empty())
        return picked.failure;
    if (!picked.object)
        return "no object " + a[0] + " is visible";
    return compareProperty(objectJson(*picked.object), a[1], a[2]);
}

// clang-format off
const Expectation kExpectations[] = {
    {"scene",     "s",   scene},
    {"shown",     "s",   shown},
    {"not-shown", "s",   notShown},
    {"count",     "sw",  count},
    {"text",      "s",   text},
    {"no-text",   "s",   noText},
    {"setting",   "j",   setting},
    {"saved",     "j",   saved},
    {"global",    "j",   global},
    {"flag",      "sb",  flag},
    {"sounds",    "w",   sounds},
    {"music",     "m",   music},
    {"alert",     "s",   alert},
    {"no-alert",  "",    noAlert},
    {"opened",    "s",   opened},
    {"look",      "sss", look},
    {"selected",  "sb",  selected},
};
// clang-format on

} // namespace

// Scans the table from the top. The result points into static storage, so callers may keep it.
const Expectation* findExpectation(const std::string& name) {
    for (const Expectation& x : kExpectations)
        if (name == x.name)
            return &x;
    return nullptr;
}

std::vector<std::string> expectationNames() {
    std::vector<std::string> names;
    for (const Expectation& x : kExpectations)
        names.push_back(x.name);
    return names;
}

// Goes through the whole list of plays at each call. The slash and the dot make the match exact on
// the base name: "a/touch.wav" counts, "a/touch2.wav" does not.
int touchSoundsPlayed(const eng::HeadlessAudio& audio) {
    int n = 0;
    for (auto& p : audio.plays)
        if (p.file.find("/touch.") != std::string::npos)
            ++n;
    return n;
}

} // namespace runner
