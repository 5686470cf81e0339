/*
 * Keeps timers and transitions by key in the session and cancels each kind in bulk.
 */
#include "game/timer_transition_cancellation.h"

#include "game/session.h"

namespace game {

namespace {
struct Stashes {
    std::map<std::string, eng::Timer> timers;
    std::map<std::string, eng::Transition> transitions;
};
} // namespace

std::map<std::string, eng::Timer>& timerStash() {
    // The reference is to the session's own map, so what callers change there is what
    // cancelAllTimers sees.
    return session().part<Stashes>().timers;
}

std::map<std::string, eng::Transition>& transitionStash() {
    return session().part<Stashes>().transitions;
}

void stashTimer(const std::string& key, eng::Timer t) {
    timerStash()[key] = std::move(t);
}
void stashTransition(const std::string& key, eng::Transition t) {
    transitionStash()[key] = std::move(t);
}

void cancelAllTimers() {
    for (auto& [key, t] : timerStash())
        t.cancel();
    // Cancelled entries are dropped as well, so a second call finds nothing to cancel.
    timerStash() = {};
}

void cancelAllTransitions() {
    for (auto& [key, t] : transitionStash())
        t.cancel();
    transitionStash() = {};
}

} // namespace game
