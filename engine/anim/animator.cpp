/*
 * Runs timers and property transitions on a clock that counts frames, not real time. to() and
 * after() store a shared state and return a handle to it; advanceFrame moves the clock, fires due
 * timers, then updates transitions and drops what has finished. Handles act only by setting flags
 * in the shared state, so a callback can cancel other work in the middle of a frame.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Easing::Linear:
        return t;
    case Easing::ElasticOut: {
        // Keeps the ends exact: at t = 1 the formula below would give about 1.0005.
        if (t == 0 || t == 1)
            return t;
        constexpr double p = 0.3;
        // Overshoots before it settles: t = 0.15 gives about 1.35, so the property passes its end
        // value for a while.
        return std::pow(2.0, -10 * t) * std::sin((t - p / 4) * 2 * std::numbers::pi / p) + 1;
    }
    }
    return t;
}

void Transition::cancel() const {
    // A transition that has completed is not marked cancelled afterwards. Cancelling leaves the
    // property where it is and does not call onComplete.
    if (s_ && !s_->finished) {
        s_->finished = true;
        s_->cancelled = true;
    }
}

Transition Animator::to(const NodePtr& target, NodeProperty property, double to, double durationMs,
                        Easing easing, std::function<void()> onComplete) {
    auto s = std::make_shared<TransitionState>();
    s->target = target;
    s->property = property;
    // The start value is read now, not at the first frame. A null target is accepted: the next
    // frame ends the transition without onComplete.
    s->from = target ? (*target).*property : 0;
    s->to = to;
    s->startMs = nowMs();
    s->durationMs = durationMs;
    s->easing = easing;
    s->onComplete = std::move(onComplete);
    transitions_.push_back(s);
    return Transition(s);
}

Timer Animator::after(double delayMs, std::function<void()> fn, int iterations) {
    auto s = std::make_shared<TimerState>();
    s->delayMs = delayMs;
    s->dueMs = nowMs() + delayMs;
    // Zero or a negative count means without end.
    s->remaining = iterations <= 0 ? -1 : iterations;
    s->fn = std::move(fn);
    timers_.push_back(s);
    return Timer(s);
}

void Animator::advanceFrame(const std::function<void()>& afterCallback) {
    ++frames_;
    const double now = nowMs();
    // Timers first, in the order they were started.
    auto timers = timers_;
    // Loops over a copy, as callbacks may add timers or call cancelAll. A timer added here waits
    // for the next frame at the earliest.
    for (auto& t : timers) {
        if (t->finished || t->dueMs > now + 1e-9)
            continue;
        // The last firing is marked finished before its callback runs. Otherwise the next due time
        // counts from the previous one, not from now, so lateness does not add up: a 50 ms timer
        // fires at about 67, 100 and 167 ms. The step is at least one frame.
        if (t->remaining > 0 && --t->remaining == 0)
            t->finished = true;
        else
            t->dueMs += std::max(t->delayMs, 1000.0 / kFramesPerSecond);
        if (t->fn)
            t->fn();
        if (afterCallback)
            afterCallback();
    }
    // Copied after the timers ran, so a transition started by a timer gets its first update in
    // this same frame, at t = 0, or completes at once if its duration is 0.
    auto transitions = transitions_;
    for (auto& s : transitions) {
        if (s->finished)
            continue;
        // Holds the node alive until this transition's callbacks are done.
        NodePtr target = s->target.lock();
        if (!target) { // the target died: stop without touching it
            s->finished = true;
            continue;
        }
        double t = s->durationMs > 0 ? (now - s->startMs) / s->durationMs : 1.0;
        (*target).*(s->property) = s->from + (s->to - s->from) * ease(s->easing, t);
        if (t >= 1.0) {
            (*target).*(s->property) = s->to;
            // Set before onComplete, so the callback sees this transition as over and may start
            // another on the same property.
            s->finished = true;
            if (s->onComplete)
                s->onComplete();
            if (afterCallback)
                afterCallback();
        }
    }
    // Removed only here, after both loops; until then finished entries stay in the lists, which is
    // why the counts below test the flag.
    std::erase_if(transitions_, [](auto& s) { return s->finished; });
    std::erase_if(timers_, [](auto& t) { return t->finished; });
}

bool Animator::skipIdleFrames(long frames) {
    if (!idle())
        return false;
    // A negative count moves nothing and still returns true; the clock never goes back.
    frames_ += std::max(0L, frames);
    return true;
}

std::size_t Animator::runningTransitions() const {
    return std::count_if(transitions_.begin(), transitions_.end(),
                         [](auto& s) { return !s->finished; });
}

std::size_t Animator::runningTimers() const {
    return std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->finished; });
}

std::size_t Animator::transitionsOnDeadTargets() const {
    return std::count_if(transitions_.begin(), transitions_.end(),
                         [](auto& s) { return !s->finished && s->target.expired(); });
}

void Animator::cancelAll() {
    // Flags are set before the lists are cleared because handles and a frame in progress still
    // hold these states and would otherwise take them as running. No onComplete is called.
    for (auto& s : transitions_)
        s->finished = s->cancelled = true;
    for (auto& t : timers_)
        t->finished = true;
    transitions_.clear();
    timers_.clear();
}

} // namespace eng
