#pragma once
// Writes what the player does as a play script that replays headless: the touches (press,
// move, release, or touch when it begins and ends at once), the back key, and between them
// `wait` for the frames that ran, so that each input lands on the same frame again. Touches on
// an alert's buttons are touches like any other and replay as such. One finger is recorded
// (the first down); a second finger at the same time, and the mouse wheel, are noted in a
// comment, not replayed.

#include "engine/input/input_observer.h"
#include "runner/script.h"

#include <optional>
#include <ostream>

namespace runner {

// The last line of a recording starts so, followed by the state as JSON.
constexpr const char* kEndStatePrefix = "# the state at the end: ";

class ScriptRecorder : public eng::InputObserver {
  public:
    explicit ScriptRecorder(std::ostream& out);
    ~ScriptRecorder() override;

    void frameRan() override { ++framesPending_; }
    void touchBegan(int touchId, eng::Point p) override;
    void touchMoved(int touchId, eng::Point p) override;
    void touchEnded(int touchId, eng::Point p) override;
    void backDown() override { write({"back-down", {}}); }
    void backUp() override { write({"back-up", {}}); }
    // Play scripts have no such input: a comment marks where the replay may part from the
    // game (once for a run of them).
    void otherInput(const char* what) override;

    // A command that is no input the engine sees (a script's answer, dismiss or goto).
    void command(const Command& c) { write(c); }
    void comment(const std::string& text);
    // The frames since the last input, as a last wait; the recording is then complete.
    void finish();
    // finish(), then the game's state at the end (gameState) as a last comment, so that a
    // replay can be checked against what the player saw.
    void finishWithState(const nlohmann::json& state);

  private:
    struct Line {
        std::string name;
        std::vector<std::string> args;
    };
    void write(const Line& line);
    void write(const Command& c);
    void flushWait();
    void flushHeld();
    static std::string number(double v);

    std::ostream& out_;
    long framesPending_ = 0;
    std::optional<int> finger_; // the touch being recorded
    // A press or move not written yet: it may be part of a `touch` or a `release`.
    struct Held {
        std::string name;
        eng::Point at;
    };
    std::optional<Held> held_;
    bool noted_ = false;   // a second finger has been noted
    std::string lastNote_; // the comment written last, while nothing came after it
    bool finished_ = false;
};

} // namespace runner
