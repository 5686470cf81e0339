#include "runner/script_runner.h"
#include "engine/services/json_store.h"

#include "game/gamesettings.h"
#include "game/globals.h"
#include "game/item_data.h"
#include "game/scene_names.h"
#include "runner/script_recorder.h"
#include "runner/state.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace runner {

namespace {

constexpr int kTouchId = 1;
constexpr double kTolerance = 0.01;

// Arguments were checked by the parser; strtod also takes the tiniest ones (no range error).
double num(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

std::string fmt(double v) {
    std::ostringstream o;
    o << std::round(v * 1000) / 1000;
    return o.str();
}

bool near(double a, double b) {
    return std::abs(a - b) <= kTolerance + 1e-9;
}

bool nearAngle(double a, double b) {
    double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d) <= kTolerance + 1e-9;
}

// Splits "file:NAME#k" into its parts; k defaults to 1.
struct Selector {
    std::string type, value;
    int k = 1;
};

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

} // namespace

ScriptRunner::ScriptRunner(eng::Engine& e, eng::HeadlessAudio& audio, std::ostream& out)
    : e_(e), audio_(audio), out_(out) {}

int ScriptRunner::touchSoundsSoFar() const {
    int n = 0;
    for (auto& p : audio_.plays)
        if (p.file.find("/touch.") != std::string::npos)
            ++n;
    return n;
}

RunResult ScriptRunner::run(const std::vector<Command>& commands) {
    for (auto& c : commands) {
        std::string failure;
        try {
            failure = step(c);
        } catch (const ScriptError& e) {
            return {2, "line " + std::to_string(c.line) + ": " + printCommand(c) + ": " + e.what()};
        } catch (const std::exception& e) {
            failure = std::string("error: ") + e.what();
        }
        if (!failure.empty()) {
            return {1, "line " + std::to_string(c.line) + ": " + printCommand(c) + ": " + failure};
        }
    }
    return {0, ""};
}

std::string ScriptRunner::step(const Command& c) {
    const auto& a = c.args;
    if (c.name == "touch") {
        eng::Point p{num(a[0]), num(a[1])};
        e_.touchBegan(kTouchId, p);
        e_.touchEnded(kTouchId, p);
    } else if (c.name == "press") {
        e_.touchBegan(kTouchId, {num(a[0]), num(a[1])});
    } else if (c.name == "move") {
        e_.touchMoved(kTouchId, {num(a[0]), num(a[1])});
    } else if (c.name == "release") {
        eng::Point p{num(a[0]), num(a[1])};
        if (!e_.touchActive(kTouchId))
            e_.touchBegan(kTouchId, p);
        e_.touchMoved(kTouchId, p);
        e_.touchEnded(kTouchId, p);
    } else if (c.name == "drag") {
        eng::Point p1{num(a[0]), num(a[1])}, p2{num(a[2]), num(a[3])};
        e_.touchBegan(kTouchId, p1);
        double dist = std::hypot(p2.x - p1.x, p2.y - p1.y);
        int steps = std::max(1, static_cast<int>(std::ceil(dist / 4.0)));
        for (int i = 1; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            e_.touchMoved(kTouchId, {p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t});
        }
        e_.touchEnded(kTouchId, p2);
    } else if (c.name == "back") {
        e_.backDown();
        e_.backUp();
    } else if (c.name == "back-down") {
        e_.backDown();
    } else if (c.name == "back-up") {
        e_.backUp();
    } else if (c.name == "wait") {
        double ms = num(a[0]);
        long frames = std::lround(ms * eng::kFramesPerSecond / 1000.0);
        if (ms > 0 && frames < 1)
            frames = 1;
        for (long i = 0; i < frames; ++i) {
            e_.frame();
            if (afterFrame)
                afterFrame();
        }
    } else if (c.name == "answer") {
        if (recorder)
            recorder->command(c);
        if (e_.alerts().empty())
            return "no alert is up";
        if (!e_.answerAlert(a[0]))
            return "the alert \"" + e_.alerts().back().title + "\" has no button " + a[0];
    } else if (c.name == "dismiss") {
        if (recorder)
            recorder->command(c);
        if (!e_.dismissAlert())
            return "no alert is up";
    } else if (c.name == "repeat") {
        for (int i = 0; i < c.count; ++i)
            if (std::string f = step(*c.inner); !f.empty())
                return f;
    } else if (c.name == "goto") {
        if (!e_.scenes().knows(a[0]))
            throw ScriptError("there is no scene " + a[0]);
        if (recorder)
            recorder->command(c);
        if (int room = game::roomOfScene(a[0]))
            game::globals().levelInPlay = room;
        e_.scenes().gotoScene(a[0]);
    } else if (c.name == "dump") {
        out_ << dumpState(e_, audio_).dump() << "\n";
        out_.flush();
    } else if (c.name == "screenshot") {
        if (!screenshot || !screenshot(a[0]))
            return "could not write " + a[0];
    } else if (c.name == "show-zones") {
        e_.devOverlay().setOn(a[0] == "on");
    } else if (c.name.rfind("expect ", 0) == 0) {
        return expect(c);
    }
    return "";
}

std::string ScriptRunner::expect(const Command& c) {
    const std::string what = c.name.substr(7);
    const auto& a = c.args;
    if (what == "scene") {
        std::string now = e_.scenes().currentName();
        return now == a[0] ? "" : "the scene shown is " + now;
    }
    if (what == "shown" || what == "not-shown" || what == "count") {
        int n = 0;
        for (auto& v : visibleObjects(e_))
            if (pictureName(*v.node) == a[0])
                ++n;
        if (what == "shown")
            return n > 0 ? "" : "not shown";
        if (what == "not-shown")
            return n == 0 ? "" : "shown";
        int want = std::stoi(a[1]);
        return n == want ? "" : "shown " + std::to_string(n) + " times";
    }
    if (what == "text" || what == "no-text") {
        bool found = false;
        for (auto& v : visibleObjects(e_))
            if (v.node->kind == eng::Kind::Text && v.node->text == a[0])
                found = true;
        if (what == "text")
            return found ? "" : "no such text is shown";
        return found ? "the text is shown" : "";
    }
    if (what == "setting" || what == "saved") {
        nlohmann::json table;
        if (what == "setting") {
            table = game::gamesettings();
        } else {
            // Read as the game reads it: bounded, and never held up by what stands there.
            eng::StoredTable onDisk = e_.store().read(game::kSettingsFile);
            if (onDisk.kind == eng::StoredTable::Kind::Missing)
                return "settings.json does not exist";
            if (onDisk.kind != eng::StoredTable::Kind::Table)
                return "settings.json holds no table (" + onDisk.reason + ")";
            table = std::move(onDisk.table);
        }
        auto it = table.find(a[0]);
        if (it == table.end())
            return "no such key";
        return *it == c.value ? "" : "the value is " + it->dump();
    }
    if (what == "flag") {
        bool v = game::globals().flag(a[0]);
        return v == (a[1] == "true") ? "" : std::string("the flag is ") + (v ? "true" : "false");
    }
    if (what == "global") {
        nlohmann::json g = globalsJson();
        auto it = g.find(a[0]);
        if (it == g.end())
            return "no such field";
        return *it == c.value ? "" : "the value is " + it->dump();
    }
    if (what == "sounds") {
        int now = touchSoundsSoFar();
        int played = now - soundsMark_;
        soundsMark_ = now;
        return played == std::stoi(a[0]) ? "" : "played " + std::to_string(played);
    }
    if (what == "music") {
        bool playing = audio_.isPlaying(1);
        return (a[0] == "playing") == playing
                   ? ""
                   : std::string("the music is ") + (playing ? "playing" : "stopped");
    }
    if (what == "alert") {
        if (e_.alerts().empty())
            return "no alert is up";
        const std::string& t = e_.alerts().back().title;
        return t == a[0] ? "" : "the alert is \"" + t + "\"";
    }
    if (what == "no-alert")
        return e_.alerts().empty() ? "" : "the alert \"" + e_.alerts().back().title + "\" is up";
    if (what == "opened") {
        const auto& rec = e_.opened();
        std::string last = "none";
        if (rec.size() > openedMark_)
            last = rec.back().kind;
        openedMark_ = rec.size();
        return last == a[0] ? "" : "last opened: " + last;
    }
    if (what == "selected") {
        eng::Scene* s = e_.scenes().current();
        if (!s)
            return "no scene";
        eng::Node* item = nullptr;
        eng::forEachNode(s->view(), [&](eng::Node& n) {
            if (const game::ItemData* d = game::itemData(n); !item && d && d->name == a[0])
                item = &n;
        });
        if (!item)
            return "no item named " + a[0];
        const bool selected = game::isSelectedItem(*item);
        return selected == (a[1] == "true")
                   ? ""
                   : std::string("the item is ") + (selected ? "" : "not ") + "selected";
    }
    if (what == "look") {
        auto sel = parseSelector(a[0]);
        if (!sel)
            return "bad selector " + a[0];
        auto objs = visibleObjects(e_);
        const VisibleObject* found = nullptr;
        if (sel->type == "at") {
            auto comma = sel->value.find(',');
            if (comma == std::string::npos)
                return "bad point " + sel->value;
            eng::Point p{num(sel->value.substr(0, comma)), num(sel->value.substr(comma + 1))};
            int k = 0;
            for (auto it = objs.rbegin(); it != objs.rend(); ++it)
                if (it->node->hitTest(p) && ++k == sel->k) {
                    found = &*it;
                    break;
                }
        } else {
            int k = 0;
            for (auto& v : objs) {
                bool match = false;
                if (sel->type == "file")
                    match = pictureName(*v.node) == sel->value;
                else if (sel->type == "text")
                    match = v.node->kind == eng::Kind::Text && v.node->text == sel->value;
                else if (sel->type == "kind")
                    match = sel->value == eng::kindName(v.node->kind);
                else
                    return "bad selector " + a[0];
                if (match && ++k == sel->k) {
                    found = &v;
                    break;
                }
            }
        }
        if (!found)
            return "no object " + a[0] + " is visible";
        nlohmann::json j = objectJson(*found);
        const std::string& prop = a[1];
        const std::string& want = a[2];
        if (prop == "fill") {
            if (!j.contains("fill"))
                return "the object has no fill";
            std::vector<double> rgb;
            std::stringstream ss(want);
            std::string part;
            while (std::getline(ss, part, ','))
                rgb.push_back(num(part));
            if (rgb.size() != 3)
                return "bad colour " + want;
            auto f = j["fill"];
            for (int i = 0; i < 3; ++i)
                if (!near(f[i].get<double>(), rgb[i]))
                    return "the fill is " + f.dump();
            return "";
        }
        if (prop == "blend")
            return j["blend"] == want ? "" : "the blend is " + j["blend"].get<std::string>();
        if (prop == "alpha" || prop == "x" || prop == "y" || prop == "w" || prop == "h" ||
            prop == "exposure" || prop == "rotation") {
            double v = j[prop].get<double>();
            double w = num(want);
            bool ok = prop == "rotation" ? nearAngle(v, w) : near(v, w);
            return ok ? "" : "the " + prop + " is " + fmt(v);
        }
        return "unknown property " + prop;
    }
    return "unknown expectation";
}

} // namespace runner
