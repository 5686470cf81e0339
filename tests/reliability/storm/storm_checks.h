#pragma once
// What must hold after every event of the input storm: one scene shown, nothing left over from
// a scene that is gone (objects, handlers, key listeners, stash entries, transitions), and a
// settings file that is whole, equal to the table in memory, with lastLevelOpened in 51..100.

#include "engine/engine.h"

#include <cstdint>
#include <map>
#include <string>

namespace storm {

struct Census {
    std::size_t nodes = 0, handlers = 0, keyListeners = 0;
    bool operator==(const Census&) const = default;
};

class Checker {
  public:
    // Limits on live objects and handlers that no scene comes near.
    static constexpr std::size_t kMaxNodes = 20000;
    static constexpr std::size_t kMaxHandlers = 5000;
    static constexpr std::size_t kMaxKeyListeners = 4;

    // "" when everything holds after an event; else the first thing that broke, as
    // "kind: details" (the kind alone names the fault when a run is shortened).
    std::string check(eng::Engine& e);

    // A new run on a new engine.
    void reset();

  private:
    std::string checkScenes(eng::Engine& e);
    std::string checkStashes(eng::Engine& e);
    std::string checkCensus(eng::Engine& e);
    std::string checkSettings(eng::Engine& e);

    std::uint64_t shownView_ = 0; // id of the view of the scene instance last seen shown
    std::map<std::string, Census> baselines_;          // census on arrival, by what the stage holds
    std::map<std::string, std::uint64_t> timerOwners_; // running stash timer -> scene view id
};

} // namespace storm
