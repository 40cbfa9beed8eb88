#pragma once
// The minimum, median and maximum of a benchmark's timed runs: a single run
// says little on a disk whose latency drifts by tens of percent in seconds.
#include <algorithm>
#include <vector>

namespace bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

}  // namespace bench
