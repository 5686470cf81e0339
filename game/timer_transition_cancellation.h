#pragma once
// The stashes of running timers and transitions that must not outlive a room, by key.

#include "engine/anim/animator.h"

#include <map>
#include <string>

namespace game {

std::map<std::string, eng::Timer>& timerStash();
std::map<std::string, eng::Transition>& transitionStash();

// Store under a key; a later store under the same key replaces the entry.
void stashTimer(const std::string& key, eng::Timer t);
void stashTransition(const std::string& key, eng::Transition t);

void cancelAllTimers();
void cancelAllTransitions();

} // namespace game
