#pragma once
// A seeded stream of player input for the input storm: touches, drags, gestures taken one
// phase at a time, taps, back-key presses and releases (paired or not), waits, and answers
// to alerts. Each event is a play-script command, so a run can be written out and replayed.

#include "engine/engine.h"
#include "runner/script.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace storm {

class EventSource {
  public:
    EventSource(std::uint64_t seed, std::vector<std::string> scenes);

    // The next command for the game as it stands now.
    runner::Command next(eng::Engine& e);

    // Uniform helpers over the seeded stream (also used to pick start settings).
    int below(int n);      // 0 .. n-1
    bool chance(double p); // true with probability p
    double unit();         // [0, 1)

  private:
    runner::Command alertEvent(eng::Engine& e);
    runner::Command sceneEvent(eng::Engine& e);
    eng::Point anyPoint();
    eng::Point pointOnReceiver(eng::Engine& e);
    std::optional<eng::Point> pointInRow(eng::Engine& e);
    std::string coord(double v);
    void queueGesture(eng::Engine& e);

    std::mt19937_64 rng_;
    std::vector<std::string> scenes_;
    std::deque<runner::Command> queued_;
};

runner::Command makeCommand(const std::string& name, std::vector<std::string> args);

} // namespace storm
