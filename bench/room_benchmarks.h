#pragma once
// The measurements of each room: its entry, its worst touch and its busiest frame.

#include "bench/config.h"
#include "bench/plans.h"

namespace bench {

// From the entering command (the advance, or a jump from the level select) to the room's
// first frame presented, against loading, uploading and copying its pictures.
void roomEntry(benchmark::State& st, const Config& cfg, const EntryPlan& plan, int scale);
// The slowest input of the room's walkthrough, from the input to its frame presented, against
// the room's entry floor.
void worstTouch(benchmark::State& st, const Config& cfg, const RoomWalk& walk, int scale);
// The room's busiest screen drawn again and again, against the same drawing done directly.
void frameCost(benchmark::State& st, const Config& cfg, const ScreenPlan& plan, int scale);

} // namespace bench
