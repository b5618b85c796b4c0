#pragma once

#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>

namespace levelgen {

/// Both ends belong to it.
struct Range {
    int min = 0;
    int max = 0;

    bool Contains(int value) const { return min <= value && value <= max; }
};

/// SplitMix64. The standard distributions and std::shuffle differ between libraries, and the levels must not. For the
/// same reason, never draw twice in one expression whose order of evaluation is open.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next() {
        uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    int Below(int bound) { return static_cast<int>((Next() >> 32) * static_cast<uint64_t>(bound) >> 32); }
    int In(Range range) { return range.min + Below(range.max - range.min + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <class Items>
    auto Pick(const Items& items) {
        return items[Below(static_cast<int>(std::size(items)))];
    }

    /// An index into the weights, which must not all be 0.
    template <class Weights>
    int PickWeighted(const Weights& weights) {
        int rest = Below(std::accumulate(std::begin(weights), std::end(weights), 0));
        int index = 0;
        while (rest >= weights[index]) rest -= weights[index++];
        return index;
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::swap(items[count - 1], items[Below(count)]);
        }
    }

private:
    uint64_t _state;
};

}  // namespace levelgen
