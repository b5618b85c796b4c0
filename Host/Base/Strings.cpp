/*
 * Splits, joins, trims and recodes text held as bytes. Replacing is a Split followed by a Join,
 * and Excerpt decodes to code points, cuts there and encodes again, so it never cuts through a
 * character. Decoding doesn't fail on bad input but puts U+FFFD in its place.
 */
#include "Host/Base/Strings.h"

namespace host {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Moves the 26 letters that start at `from` to the range that starts at `to`. Bytes of multi-byte
// characters lie outside both letter ranges and stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

// Removes one code point from the front of the text, which must not be empty. On a bad sequence
// only the lead byte is gone, so decoding resumes at the very next byte and a valid character
// there isn't lost.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return Replacement;

    // Keeps the payload bits of the lead byte. For E2 82 AC, two bytes follow: E2 & 0F is 2, then
    // 82 adds 2 and AC adds 2C, which makes U+20AC.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        value = value << 6 | (byte & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values spelled with more bytes than they need, such as E0 80 80 for 0, and also
    // surrogates and values past the end of Unicode.
    if (value < Smallest[following] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Replacement;
    text.remove_prefix(following);
    return value;
}

}  // namespace

// The pieces point into the caller's text and must not outlive it. An empty separator gives the
// whole text as one piece.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> views = SplitViews(text, separator);
    return {views.begin(), views.end()};
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // The mask drops the sign bits that the shift brings in where char is signed.
        hex += Digits[(byte >> 4) & 0xF];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string Excerpt(std::string_view text, size_t shown, std::optional<size_t> wholeSize) {
    // No code point takes more than four bytes.
    std::u32string start = DecodeUtf8(text.substr(0, 4 * (shown + 1))).substr(0, shown + 1);
    // One code point more than `shown` was decoded, just to tell whether anything is left out.
    // With 3 shown, "abcdef" decodes to "abcd" and comes out as "abc… (6 bytes)".
    for (char32_t& c : start) {
        if (c < U' ' || (c >= 0x7f && c < 0xa0)) c = Replacement;
    }
    if (start.size() <= shown) return EncodeUtf8(start);
    return EncodeUtf8(start.substr(0, shown)) + "… (" + std::to_string(wholeSize.value_or(text.size())) + " bytes)";
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned Lead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t value : codePoints) {
        int following = value < 0x80 ? 0 : value < 0x800 ? 1 : value < 0x10000 ? 2 : 3;
        // The reverse of TakeCodePoint: U+20AC has two following bytes, so the lead is E0 | 2, and
        // then come 82 and AC.
        text += static_cast<char>(Lead[following] | value >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | ((value >> (6 * following)) & 0x3F));
    }
    return text;
}

}  // namespace host
