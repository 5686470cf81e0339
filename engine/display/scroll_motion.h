#pragma once
// The motion of a scrolling view along one axis: the content follows the finger, a fast release
// flings it on with a speed that decays exponentially, and it always rests inside its bounds.
// Everything depends only on the times it is given (the engine clock), never on the wall clock,
// so the same gesture gives the same result on every run.

#include <deque>

namespace eng {

// The recent positions of a finger, and its speed when it lets go.
class VelocityTracker {
  public:
    static constexpr double kWindowMs = 100; // the samples that count for the speed
    static constexpr double kStaleMs = 70;   // a finger that rested this long before letting go
                                             // has no speed

    void reset() { samples_.clear(); }
    void add(double timeMs, double pos);
    // Points per second at the last sample. 0 when the finger rested before it let go, or when
    // no time passed during the movement (a speed cannot be measured then).
    double velocity() const;

  private:
    struct Sample {
        double t, pos;
    };
    std::deque<Sample> samples_;
};

struct ScrollTuning {
    double decayPerSecond = 2.0; // a free fling's speed falls as exp(-decay * t)
    double minFlingSpeed = 50;   // points per second; slower releases just stop
    double maxFlingSpeed = 4000; // points per second
    double restDistance = 0.5;   // a fling this close to where it comes to rest has arrived
};

class ScrollMotion {
  public:
    explicit ScrollMotion(ScrollTuning tuning = {}) : tuning_(tuning) {}

    // The offset runs from 0 to maxOffset (content length minus view length, at least 0).
    void setRange(double maxOffset);
    double maxOffset() const { return max_; }
    double offset() const { return offset_; }
    // Puts the content at an offset (clamped), stopping any fling.
    void setOffset(double offset);

    // A drag: the finger at fingerPos holds the content at its present offset.
    void beginDrag(double fingerPos);
    void dragTo(double timeMs, double fingerPos);
    // The finger lets go: a fast enough release starts a fling.
    void endDrag(double timeMs, double fingerPos);
    bool dragging() const { return dragging_; }

    // A fling under way, and where it will come to rest.
    bool moving() const { return flinging_; }
    double restingOffset() const { return flinging_ ? target_ : offset_; }
    // Advances the fling to the given time.
    void step(double nowMs);
    void stop();

  private:
    double clamp(double v) const;

    ScrollTuning tuning_;
    double max_ = 0;
    double offset_ = 0;
    // Drag.
    bool dragging_ = false;
    double anchorOffset_ = 0, anchorPos_ = 0;
    VelocityTracker tracker_;
    // Fling: offset(t) = target - (target - start) * exp(-rate * (t - t0)).
    bool flinging_ = false;
    double flingStart_ = 0, target_ = 0, t0_ = 0, rate_ = 0;
};

} // namespace eng
