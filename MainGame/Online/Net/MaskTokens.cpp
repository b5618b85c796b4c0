#include "MainGame/Online/Net/MaskTokens.h"

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"

namespace sumlace {
namespace {

std::string MaskAfter(const std::string& text, std::string_view marker) {
    const size_t found = host::ToLowerAscii(text).find(marker);
    return found == std::string::npos ? text : text.substr(0, found + marker.size()) + MaskedToken;
}

void MaskValues(host::Json& json) {
    // Feedback names the player by the first part of the session token, which is all of it when it has no "_".
    if (json.is_string()) json = MaskAfter(json.get<std::string>(), "userid:");
    if (!json.is_structured()) return;
    for (const auto& member : json.items()) {
        if (host::ToLowerAscii(member.key()).ends_with("token")) {
            member.value() = MaskedToken;
        } else {
            MaskValues(member.value());
        }
    }
}

// The first code points, each control character and each byte of no valid sequence as U+FFFD, and the whole length.
std::string Excerpt(const std::string& text, size_t wholeSize) {
    constexpr size_t Shown = 100;
    // No code point takes more than four bytes.
    std::u32string start = host::DecodeUtf8(std::string_view(text).substr(0, 4 * (Shown + 1))).substr(0, Shown + 1);
    for (char32_t& c : start) {
        if (c < U' ' || (c >= 0x7f && c < 0xa0)) c = U'\uFFFD';
    }
    if (start.size() <= Shown) return host::EncodeUtf8(start);
    return fmt::format("{}… ({} bytes)", host::EncodeUtf8(start.substr(0, Shown)), wholeSize);
}

}  // namespace

std::string MaskTokens(const std::string& body) {
    std::optional<host::Json> json = host::ParseJson(body);
    // In a broken body there is no telling where a token ends, nor whether the rest is text at all.
    if (!json) return Excerpt(MaskAfter(body, "token"), body.size());
    MaskValues(*json);
    return host::DumpJson(*json);
}

// A server decides how long its reply is, and a line of the log is no place for all of it.
std::string MaskedStart(const std::string& body) {
    return Excerpt(MaskTokens(body), body.size());
}

}  // namespace sumlace
