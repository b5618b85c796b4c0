/*
 * Copies the text up to each backslash, lets ReadEscape judge what follows, and goes on behind the
 * part it used. ReadEscape returns one character with its length, or nothing for a malformed
 * sequence. Output is never scanned again, so a backslash that came from an escape can't start
 * another one.
 */
#include "MainGame/Data/Language/Unescape.h"

#include <algorithm>

#include "Host/Base/Strings.h"

namespace sumlace {
namespace {

struct Escape {
    char32_t character;
    size_t length;  ///< After the backslash.
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Reads as many digits as there are at the start.
Escape ReadCode(std::string_view digits, int base) {
    uint32_t code = 0;
    // Stops at the first character that is no digit of the base, so "4G" in base 16 gives code 4
    // and length 1.
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr;
    return {code, static_cast<size_t>(end - digits.data())};
}

std::optional<Escape> ReadEscape(std::string_view text) {
    // Paired with Controls by position, so a new letter needs its character at the same index
    // there.
    constexpr std::string_view Letters = "ntrfvaeb";
    constexpr std::u32string_view Controls = U"\n\t\r\f\v\a\x1b\b";

    if (text.empty()) return std::nullopt;
    const char first = text[0];
    if (const size_t index = Letters.find(first); index != Letters.npos) return Escape{Controls[index], 1};
    if (first == 'x' || first == 'u') {
        const size_t digits = first == 'x' ? 2 : 4;
        const Escape code = ReadCode(text.substr(1, digits), 16);
        // The length counts the letter too: "x41" gives 'A' with length 3, while "x4" is
        // malformed.
        return code.length == digits ? std::optional(Escape{code.character, digits + 1}) : std::nullopt;
    }
    // Upper and lower case agree: 'A' is 65 and 'a' is 97, and both leave 1.
    if (first == 'c' && text.size() > 1 && IsLetter(text[1])) return Escape{static_cast<char32_t>(text[1] % 32), 2};
    if (first >= '0' && first <= '7') return ReadCode(text.substr(0, 3), 8);
    if (IsLetter(first) || first == '8' || first == '9' || first == '_') return std::nullopt;

    const std::u32string literal = host::DecodeUtf8(text).substr(0, 1);
    return Escape{literal[0], std::min(host::EncodeUtf8(literal).size(), text.size())};
}

}  // namespace

std::string Unescape(std::string_view text) {
    std::string resolved;
    for (size_t slash; (slash = text.find('\\')) != text.npos;) {
        resolved += text.substr(0, slash);
        text.remove_prefix(slash + 1);
        // For a malformed sequence the backslash stands for itself and uses up nothing more, so
        // the characters behind it are copied as plain text.
        const Escape escape = ReadEscape(text).value_or(Escape{U'\\', 0});
        resolved += host::EncodeUtf8({&escape.character, 1});
        text.remove_prefix(escape.length);
    }
    return resolved.append(text);
}

}  // namespace sumlace
