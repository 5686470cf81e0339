#include "engine/display/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace eng {

void VelocityTracker::add(double timeMs, double pos) {
    samples_.push_back({timeMs, pos});
    while (samples_.size() > 2 && samples_.front().t < timeMs - 2 * kWindowMs)
        samples_.pop_front();
}

double VelocityTracker::velocity() const {
    if (samples_.size() < 2)
        return 0;
    // The last sample where the finger had moved on from the one before.
    std::size_t moved = samples_.size() - 1;
    while (moved > 0 && samples_[moved].pos == samples_[moved - 1].pos)
        --moved;
    if (moved == 0)
        return 0;
    const Sample& last = samples_[moved];
    if (samples_.back().t - last.t > kStaleMs)
        return 0;
    std::size_t first = moved;
    while (first > 0 && samples_[first - 1].t >= last.t - kWindowMs)
        --first;
    double dt = last.t - samples_[first].t;
    if (dt <= 0)
        return 0;
    return (last.pos - samples_[first].pos) / dt * 1000.0;
}

double ScrollMotion::clamp(double v) const {
    return std::clamp(v, 0.0, max_);
}

void ScrollMotion::setRange(double maxOffset) {
    max_ = std::max(0.0, maxOffset);
    offset_ = clamp(offset_);
    if (flinging_)
        target_ = clamp(target_);
}

void ScrollMotion::setOffset(double offset) {
    stop();
    offset_ = clamp(offset);
}

void ScrollMotion::beginDrag(double fingerPos) {
    stop();
    dragging_ = true;
    anchorOffset_ = offset_;
    anchorPos_ = fingerPos;
    tracker_.reset();
}

void ScrollMotion::dragTo(double timeMs, double fingerPos) {
    if (!dragging_)
        return;
    tracker_.add(timeMs, fingerPos);
    // The content point that the finger took hold of stays under it, as far as the bounds let.
    offset_ = clamp(anchorOffset_ - (fingerPos - anchorPos_));
}

void ScrollMotion::endDrag(double timeMs, double fingerPos) {
    if (!dragging_)
        return;
    dragTo(timeMs, fingerPos);
    dragging_ = false;
    // The content moves against the finger's direction of travel in offset terms.
    double v = -tracker_.velocity();
    tracker_.reset();
    if (std::abs(v) < tuning_.minFlingSpeed)
        return;
    v = std::clamp(v, -tuning_.maxFlingSpeed, tuning_.maxFlingSpeed);
    double target = clamp(offset_ + v / tuning_.decayPerSecond);
    double distance = std::abs(target - offset_);
    if (distance < tuning_.restDistance)
        return;
    // A free fling decays at the tuned rate. One that would pass an edge keeps the release
    // speed and eases into the edge faster, so it never overshoots and never jerks.
    flinging_ = true;
    flingStart_ = offset_;
    target_ = target;
    t0_ = timeMs;
    rate_ = std::max(tuning_.decayPerSecond, std::abs(v) / distance);
}

void ScrollMotion::step(double nowMs) {
    if (!flinging_)
        return;
    double elapsed = std::max(0.0, nowMs - t0_) / 1000.0;
    offset_ = target_ - (target_ - flingStart_) * std::exp(-rate_ * elapsed);
    if (std::abs(target_ - offset_) < tuning_.restDistance) {
        offset_ = target_;
        flinging_ = false;
    }
    offset_ = clamp(offset_);
}

void ScrollMotion::stop() {
    flinging_ = false;
}

} // namespace eng
