#pragma once
// The headless walk of every room (script throughput) and the durable save.

#include "bench/config.h"
#include "bench/plans.h"

namespace bench {

// A scratch folder on a memory file system beside `workDir`, else `workDir` itself.
std::string memoryFolder(const std::string& workDir);

// Every room's walk one after another, headless, drawing off; the game's start not measured.
void headlessWalk(benchmark::State& st, const Config& cfg, const RoomPlans& plans);
// The settings store's save on disk against the bare durable write of the same bytes.
void durableSave(benchmark::State& st, const Config& cfg);

} // namespace bench
