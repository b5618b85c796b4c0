#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and nothing here depends on the locale.
namespace host {

/// Empty pieces are kept, so n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// A byte that belongs to no valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// Outside text as a line of the log may show it: its first `shown` code points, with each control character and each
/// byte of no valid sequence as U+FFFD, and when there is more, "…" and the length, the text's unless another is given.
std::string Excerpt(std::string_view text, size_t shown, std::optional<size_t> wholeSize = std::nullopt);

/// The number that the whole text spells in decimal; nothing when it doesn't or when the number doesn't fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace host
