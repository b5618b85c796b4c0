#include "MainGame/Online/Net/MaskTokens.h"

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

// What a reply's log line shows of it.
constexpr size_t Shown = 100;

}  // namespace

std::string MaskTokens(const std::string& body) {
    std::optional<host::Json> json = host::ParseJson(body);
    // In a broken body there is no telling where a token ends, nor whether the rest is text at all.
    if (!json) return host::Excerpt(MaskAfter(body, "token"), Shown, body.size());
    MaskValues(*json);
    return host::DumpJson(*json);
}

// A server decides how long its reply is, and a line of the log is no place for all of it.
std::string MaskedStart(const std::string& body) {
    return host::Excerpt(MaskTokens(body), Shown, body.size());
}

}  // namespace sumlace
