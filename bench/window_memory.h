#pragma once
// Peak resident memory of the desktop program in a real window (a private Xvfb, Mesa's
// software GL, sound mixed by SDL's dummy driver) over the same walk of every room as the
// headless figure, beside that figure.

#include "bench/children.h"
#include "bench/config.h"
#include "bench/plans.h"

#include <benchmark/benchmark.h>

namespace bench {

void windowMemory(benchmark::State& st, const Config& cfg, const RoomPlans& plans, int scale);

// The child: the desktop game plays the walk in its window, its own loop drawing, sleeping
// and making pictures ahead between the inputs; prints its peak memory as JSON.
int windowMemoryWalk(const ChildArgs& a);

} // namespace bench
