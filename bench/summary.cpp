/*
 * Keeps the figures, warnings and walk failures of a run in one process-wide table and prints them
 * as aligned text. Benchmarks add entries through record, warn and walkFailed as they go, and
 * printSummary reads the table once they are done. The table has no lock, so calls must come from
 * one thread at a time.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {

namespace {
struct Table {
    std::vector<std::string> order;
    // Sorted by key, so `order` holds the printing order. The two hold the same keys, which lets
    // printSummary use at() without a check.
    std::map<std::string, Figure> figures;
    std::vector<std::string> warnings;
    std::vector<std::string> walkFailures;
};
Table& table() {
    static Table t;
    return t;
}

std::string num(double v, const char* format = "%.2f") {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
} // namespace

bool Figure::holds() const {
    if (context)
        return true;
    // With a floor the limit bounds the ratio: 2.5 ms over a floor of 2 ms is 1.25, which meets a
    // limit of 1.25 unless `strict` is set.
    const double x = floor > 0 ? ratio() : value;
    return strict ? x < limit : x <= limit;
}

void record(const std::string& key, Figure f) {
    Table& t = table();
    // A key seen before keeps its first place in the table; only its figure is replaced.
    if (!t.figures.count(key))
        t.order.push_back(key);
    t.figures[key] = std::move(f);
}

void warn(const std::string& message) {
    auto& w = table().warnings;
    if (std::find(w.begin(), w.end(), message) == w.end())
        w.push_back(message);
}

void walkFailed(const std::string& message) {
    auto& w = table().walkFailures;
    if (std::find(w.begin(), w.end(), message) == w.end())
        w.push_back(message);
}

int walkFailures() {
    return static_cast<int>(table().walkFailures.size());
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // An even count takes the mean of the middle two: 1, 2, 3, 10 gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int printSummary(std::ostream& out) {
    const Table& t = table();
    int failing = 0;
    char line[512];
    std::snprintf(line, sizeof line, "%-46s %12s %12s %7s %10s  %s\n", "figure (median)",
                  "measured", "floor", "ratio", "target", "holds");
    out << "\n" << line << std::string(100, '-') << "\n";
    for (auto& key : t.order) {
        const Figure& f = t.figures.at(key);
        const bool ok = f.holds();
        failing += !ok;
        std::string target = f.context ? std::string("-")
                             : f.floor > 0
                                 ? (f.strict ? "< " : "<= ") + num(f.limit) + "x"
                                 : (f.strict ? "< " : "<= ") + num(f.limit, "%g") + " " + f.unit;
        // The temporary strings behind these c_str() pointers live until the call ends, so they
        // must stay inside this one expression.
        std::snprintf(line, sizeof line, "%-46s %12s %12s %7s %10s  %s%s%s\n", f.what.c_str(),
                      (num(f.value) + " " + f.unit).c_str(),
                      f.floor > 0 ? (num(f.floor) + " " + f.unit).c_str() : "-",
                      f.floor > 0 ? num(f.ratio()).c_str() : "-", target.c_str(),
                      f.context ? "-"
                      : ok      ? "yes"
                                : "NO",
                      f.note.empty() ? "" : "   ", f.note.c_str());
        out << line;
    }
    for (auto& w : t.warnings)
        out << "warning: " << w << "\n";
    for (auto& w : t.walkFailures)
        out << "error: the game cannot be walked: " << w << "\n";
    out << (failing ? std::to_string(failing) + " target(s) do not hold" : "every target holds")
        << "\n";
    // Walk failures are not in this count; a caller gets those from walkFailures().
    return failing;
}

} // namespace bench
