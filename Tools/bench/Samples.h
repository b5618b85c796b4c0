#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace sumlace::bench {

/// Repeated timings of one piece of work, in milliseconds on the wall clock.
class Samples {
public:
    template <class Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    size_t Count() const { return _times.size(); }
    double Median() const { return Percentile(50); }
    double Percentile(size_t percent) const {
        std::vector<double> sorted = _times;
        std::ranges::sort(sorted);
        return sorted.at((sorted.size() - 1) * percent / 100);
    }

private:
    std::vector<double> _times;
};

}  // namespace sumlace::bench
