#pragma once

#include <optional>
#include <string_view>

namespace host {

/// Channels from 0 to 1 with straight alpha. White unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and a few names such as "white" and "clear".
    static std::optional<Color> Parse(std::string_view text);

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

}  // namespace host
