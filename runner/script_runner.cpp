/*
 * Plays a parsed script against a headless engine. run takes the commands in order and step turns
 * each into engine calls, a loop of frames, a dump or a check. step returns a failed check as text
 * and throws ScriptError for a command that cannot run; run turns these into exit codes 1 and 2
 * and stops at the first. repeat goes back into step and include into run, so nested commands act
 * as they would alone. The touch commands share one finger id, so press, move and release continue
 * one gesture across commands.
 */
#include "runner/script_runner.h"

#include "game/globals.h"
#include "game/scene_names.h"
#include "runner/expectations.h"
#include "runner/script_recorder.h"
#include "runner/state.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace runner {

namespace {

constexpr int kTouchId = 1;

// Arguments were checked by the parser; strtod also takes the tiniest ones (no range error).
double num(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

} // namespace

ScriptRunner::ScriptRunner(eng::Engine& e, eng::HeadlessAudio& audio, std::ostream& out)
    : e_(e), audio_(audio), out_(out), expectations_{e, audio} {}

RunResult ScriptRunner::run(const std::vector<Command>& commands) {
    for (auto& c : commands) {
        std::string failure;
        // ScriptError is itself a std::exception, so its handler has to come first; otherwise a
        // fault of the script would end with code 1 instead of 2.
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
    // What the last command left for after its frame (the door's save) is done before
    // anything else is looked at or touched, as a window does it before its next event.
    e_.runAfterFrame();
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
        // A release with no press before it begins the touch at its own point, so the engine still
        // gets a full gesture.
        if (!e_.touchActive(kTouchId))
            e_.touchBegan(kTouchId, p);
        e_.touchMoved(kTouchId, p);
        e_.touchEnded(kTouchId, p);
    } else if (c.name == "drag") {
        eng::Point p1{num(a[0]), num(a[1])}, p2{num(a[2]), num(a[3])};
        e_.touchBegan(kTouchId, p1);
        double dist = std::hypot(p2.x - p1.x, p2.y - p1.y);
        // Moves are at most 4 units apart: from (0, 0) to (30, 40) is 50 units, 12.5 rounded up to
        // 13 moves. The last has t = 1 and lands on p2; a drag of no length still sends one move.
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
        // A wait too short to round to a frame still runs one, while `wait 0` runs none.
        if (ms > 0 && frames < 1)
            frames = 1;
        for (long i = 0; i < frames; ++i) {
            e_.frame();
            if (afterFrame)
                afterFrame();
        }
    } else if (c.name == "answer") {
        // Recorded before it is tried, so the recording keeps the command even when no alert is
        // up.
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
        // Set before the scene changes, so that whatever the change runs already sees the new
        // room; a result of 0 leaves the old value.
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
    } else if (c.name == "include") {
        // The included lines name themselves after the include's line.
        RunResult r = run(c.included);
        // Thrown again so that the outer run also ends with code 2; returning the message would
        // make it 1. On success the message is empty, which counts as no failure.
        if (r.exitCode == 2)
            throw ScriptError(r.message);
        return r.message;
    } else if (c.name.rfind("expect ", 0) == 0) {
        const Expectation* x = findExpectation(c.name.substr(7));
        return x ? x->check(expectations_, c) : "unknown expectation";
    }
    return "";
}

} // namespace runner
