/*
 * Formats scale names and condenses repeated timings into median counters.
 */
#include "bench/config.h"

#include "bench/summary.h"

namespace bench {

std::string scaleName(int scale) {
    return "@" + std::to_string(scale) + "x";
}

void settleCounters(benchmark::State& st, const std::vector<double>& figures,
                    const std::vector<double>& floors) {
    const double f = median(figures), fl = median(floors);
    st.counters["figure_ms"] = f;
    st.counters["floor_ms"] = fl;
    // A zero floor gives ratio 0 and no division; 6 ms over 3 ms gives 2.
    st.counters["ratio"] = fl > 0 ? f / fl : 0;
}

} // namespace bench
