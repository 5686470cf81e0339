#pragma once
// The measurements that need a process of their own: start-up and peak memory.

#include "bench/children.h"
#include "bench/config.h"
#include "bench/plans.h"

namespace bench {

// From the spawn of a process to its first main-menu frame presented, against a process that
// starts SDL, SDL_ttf and SDL_mixer and draws the menu's pictures directly.
void startUp(benchmark::State& st, const Config& cfg, int scale);
// Peak resident memory of a process that walks every room with every frame drawn.
void memory(benchmark::State& st, const Config& cfg, const RoomPlans& plans, int scale);
// A child that walks every room of `plans` at `scale`, its data folder named after `mode`.
ChildArgs walkChildArgs(const std::string& mode, const Config& cfg, const RoomPlans& plans,
                        int scale);
// That peak in MB, as `memory` last measured it at `scale` (measured now if it was not);
// 0 when the walk did not finish.
double headlessPeakMb(const Config& cfg, const RoomPlans& plans, int scale);

} // namespace bench
