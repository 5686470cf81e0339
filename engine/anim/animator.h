#pragma once
// The 30 fps clock with its transitions and timers. Both advance only with frames.

#include "engine/display/node.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

constexpr int kFramesPerSecond = 30;

enum class Easing { Linear, ElasticOut };
double ease(Easing e, double t);

// A numeric property of a node that a transition can drive.
using NodeProperty = double Node::*;

struct TransitionState {
    NodeRef target;
    NodeProperty property = nullptr;
    double from = 0, to = 0;
    double startMs = 0, durationMs = 0;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
    bool started = false;
    bool finished = false; // completed or cancelled
    bool cancelled = false;
};

class Transition {
  public:
    Transition() = default;
    explicit Transition(std::shared_ptr<TransitionState> s) : s_(std::move(s)) {}
    void cancel() const;
    bool running() const { return s_ && !s_->finished; }
    bool cancelled() const { return s_ && s_->cancelled; }
    NodeRef target() const { return s_ ? s_->target : NodeRef{}; }
    explicit operator bool() const { return bool(s_); }

  private:
    std::shared_ptr<TransitionState> s_;
};

struct TimerState {
    double dueMs = 0, delayMs = 0;
    int remaining = 1; // -1: without end
    std::function<void()> fn;
    bool finished = false;
};

class Timer {
  public:
    Timer() = default;
    explicit Timer(std::shared_ptr<TimerState> s) : s_(std::move(s)) {}
    void cancel() const {
        if (s_)
            s_->finished = true;
    }
    bool running() const { return s_ && !s_->finished; }
    explicit operator bool() const { return bool(s_); }

  private:
    std::shared_ptr<TimerState> s_;
};

class Animator {
  public:
    double nowMs() const { return frames_ * 1000.0 / kFramesPerSecond; }
    long frames() const { return frames_; }

    // Moves `property` of `target` from its present value to `to`.
    Transition to(const NodePtr& target, NodeProperty property, double to, double durationMs,
                  Easing easing = Easing::Linear, std::function<void()> onComplete = {});
    Timer after(double delayMs, std::function<void()> fn, int iterations = 1);

    // One frame: the clock moves on 1/30 s, then timers and transitions run. `afterCallback`
    // runs after every callback (the engine flushes scene changes there).
    void advanceFrame(const std::function<void()>& afterCallback = {});

    std::size_t runningTransitions() const;
    std::size_t runningTimers() const;
    // Nothing is running: a frame would only move the clock on.
    bool idle() const { return runningTransitions() == 0 && runningTimers() == 0; }
    // Moves the clock on `frames` frames at once; only while idle (false otherwise, and the
    // clock stays), when it is the same as running those frames.
    bool skipIdleFrames(long frames);
    // Running transitions whose target no longer exists (always 0 after a frame).
    std::size_t transitionsOnDeadTargets() const;
    void cancelAll();

  private:
    long frames_ = 0;
    std::vector<std::shared_ptr<TransitionState>> transitions_;
    std::vector<std::shared_ptr<TimerState>> timers_;
};

} // namespace eng
