#pragma once
// The figures of a run, each beside its floor or its limit, printed as one table at the end.

#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string what;     // "room entry 52 @2x (advance from 51)"
    double value = 0;     // measured, in `unit`
    double floor = 0;     // 0: the figure has an absolute limit instead
    double limit = 0;     // the target: a ratio to the floor, or an absolute bound in `unit`
    std::string unit;     // "ms", "MB"
    std::string note;     // context: what the floor covered, the events per second, ...
    bool strict = false;  // the figure must stay below the limit, not at or below it
    bool context = false; // shown for what it explains; it has no target of its own

    double ratio() const { return floor > 0 ? value / floor : 0; }
    bool holds() const;
};

// Records a figure; a figure recorded again under the same `key` replaces the earlier one
// (a benchmark may be run more than once while its iteration count is settled).
void record(const std::string& key, Figure f);
void warn(const std::string& message);
// The game could not be walked as its walkthroughs say (an expectation that did not hold, a
// malformed walkthrough): printed with the figures, and the run fails. Timings never fail it.
void walkFailed(const std::string& message);
int walkFailures();

// Prints every figure recorded, in the order first recorded, then the warnings; returns
// the number of figures whose target does not hold.
int printSummary(std::ostream& out);

double median(std::vector<double> v);

} // namespace bench
