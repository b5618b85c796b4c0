#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "Host/Base/Enum.h"

namespace sumlace::Util {

/// An unpaired brace, a malformed placeholder, or one without its argument.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value as it reads in a text: a HOST_ENUM by its name, a bool as "True" or "False".
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return host::EnumName(value);
    } else {
        return fmt::format("{}", value);
    }
}

std::string FormatTexts(std::string_view format, const std::vector<std::string>& arguments);

/// Fills the placeholders "{0}", "{1}", ... of a text that is only known at run time, such as a translated one.
/// They may come in any order, twice or not at all; "{{" and "}}" are plain braces. Throws FormatError.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatTexts(format, {ToText(args)...});
}

}  // namespace sumlace::Util
