#include "runner/script_recorder.h"

#include "engine/anim/animator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace runner {

ScriptRecorder::ScriptRecorder(std::ostream& out) : out_(out) {}

ScriptRecorder::~ScriptRecorder() {
    finish();
}

// The shortest text that reads back as the same number: the replay touches the same point.
std::string ScriptRecorder::number(double v) {
    char buf[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars: the fewest digits that
    // read back as the same number.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    return buf;
#else
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#endif
}

void ScriptRecorder::flushWait() {
    if (framesPending_ == 0)
        return;
    // `wait MS` runs round(MS * 30 / 1000) frames: this MS gives back the same count.
    const long ms = std::lround(framesPending_ * 1000.0 / eng::kFramesPerSecond);
    framesPending_ = 0;
    out_ << "wait " << ms << "\n";
}

void ScriptRecorder::flushHeld() {
    if (!held_)
        return;
    Command c;
    c.name = held_->name;
    c.args = {number(held_->at.x), number(held_->at.y)};
    held_.reset();
    out_ << printCommand(c) << "\n";
    out_.flush();
}

void ScriptRecorder::write(const Command& c) {
    lastNote_.clear();
    flushHeld();
    flushWait();
    out_ << printCommand(c) << "\n";
    out_.flush();
}

void ScriptRecorder::write(const Line& line) {
    Command c;
    c.name = line.name;
    c.args = line.args;
    write(c);
}

void ScriptRecorder::otherInput(const char* what) {
    const std::string note = std::string(what) + " here; a replay does not";
    if (note != lastNote_)
        comment(note);
    lastNote_ = note;
}

void ScriptRecorder::comment(const std::string& text) {
    flushHeld();
    flushWait();
    out_ << "# " << text << "\n";
    out_.flush();
}

void ScriptRecorder::touchBegan(int touchId, eng::Point p) {
    if (finger_ && *finger_ != touchId) {
        if (!noted_)
            comment("a second finger touched here; only the first is recorded");
        noted_ = true;
        return;
    }
    flushHeld();
    flushWait();
    finger_ = touchId;
    held_ = Held{"press", p};
}

void ScriptRecorder::touchMoved(int touchId, eng::Point p) {
    if (finger_ != touchId)
        return;
    flushHeld();
    flushWait();
    held_ = Held{"move", p};
}

// `touch` is a press and release at one point at once; `release` moves to its point first,
// so a move there just before it is the release's own.
void ScriptRecorder::touchEnded(int touchId, eng::Point p) {
    if (finger_ != touchId)
        return;
    finger_.reset();
    const bool same = held_ && framesPending_ == 0 && held_->at.x == p.x && held_->at.y == p.y;
    const bool wholeTouch = same && held_->name == "press";
    if (same)
        held_.reset();
    write({wholeTouch ? "touch" : "release", {number(p.x), number(p.y)}});
}

void ScriptRecorder::finish() {
    if (finished_)
        return;
    finished_ = true;
    flushHeld();
    flushWait();
    out_.flush();
}

void ScriptRecorder::finishWithState(const nlohmann::json& state) {
    if (finished_)
        return;
    finish();
    out_ << kEndStatePrefix << state.dump() << "\n";
    out_.flush();
}

} // namespace runner
