#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows the names of its values. For namespace scope; explicit values must be
/// decimal literals: `HOST_ENUM(ItemType, None = -1, Coin, Hint);`
#define HOST_ENUM(Name, ...)                                            \
    enum class Name { __VA_ARGS__ };                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace host {

struct EnumEntry {
    std::string_view name;
    int value;
};

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);

/// The names and values of a HOST_ENUM, in the order of their declaration.
template <class E>
const std::vector<EnumEntry>& EnumEntries() {
    static const std::vector<EnumEntry> entries = ParseEnumDeclaration(EnumDeclaration(E{}));
    return entries;
}

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

}  // namespace host
