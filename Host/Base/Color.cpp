/*
 * Turns a color name or a hex code into channels from 0 to 1, and anything else into nothing.
 */
#include "Host/Base/Color.h"

#include <array>
#include <charconv>

namespace host {

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", {1, 1, 1}},   {"black", {0, 0, 0}}, {"clear", {0, 0, 0, 0}}, {"red", {1, 0, 0}},
        {"green", {0, .5f, 0}}, {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}},
    };
    for (const auto& [name, color] : Named) {
        if (name == text) return color;
    }

    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // A short code has one digit per channel, divided by 15, so "#f80" gives 1, 0.533 and 0, as
    // "#ff8800" does.
    const size_t digits = text.size() < 6 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Both digits must be read: "1g" stops after the 1 and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace host
