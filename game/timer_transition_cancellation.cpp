#include "game/timer_transition_cancellation.h"

namespace game {

std::map<std::string, eng::Timer>& timerStash() {
    static std::map<std::string, eng::Timer> stash;
    return stash;
}

std::map<std::string, eng::Transition>& transitionStash() {
    static std::map<std::string, eng::Transition> stash;
    return stash;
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
    timerStash() = {};
}

void cancelAllTransitions() {
    for (auto& [key, t] : transitionStash())
        t.cancel();
    transitionStash() = {};
}

} // namespace game
