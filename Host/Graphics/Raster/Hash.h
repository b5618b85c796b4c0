#pragma once

#include <bit>
#include <cstdint>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"

namespace host {

/// Folds values into 64 bits that stand for them, as the key of a cache.
class Hash {
public:
    template <class... Values>
    static uint64_t Of(const Values&... values) {
        Hash hash;
        (hash.Add(values), ...);
        return hash._value;
    }

private:
    void Add(uint64_t value) {
        _value = (_value ^ value) * 0x9e3779b97f4a7c15;
        _value ^= _value >> 29;
    }
    void Add(int value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value) { Add(std::bit_cast<int>(value)); }
    void Add(Vec2 value) { Add(std::bit_cast<uint64_t>(value)); }
    void Add(Color value) {
        Add(Vec2{value.r, value.g});
        Add(Vec2{value.b, value.a});
    }

    uint64_t _value = 0x243f6a8885a308d3;
};

}  // namespace host
