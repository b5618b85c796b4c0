#include "Host/Net/HttpHop.h"

#include <algorithm>

#include <curl/curl.h>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"

namespace host {
namespace {

/// Scheme, host and port: two addresses that differ in any of them may be two servers.
struct Origin {
    bool operator==(const Origin&) const = default;

    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<Origin> OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    Origin origin;
    const std::pair<CURLUPart, std::string*> parts[] = {
        {CURLUPART_SCHEME, &origin.scheme}, {CURLUPART_HOST, &origin.host}, {CURLUPART_PORT, &origin.port}};
    for (const auto& [part, text] : parts) {
        char* value = nullptr;
        if (curl_url_get(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        *text = ToLowerAscii(value);
        curl_free(value);
    }
    return origin;
}

HttpMethod MethodAfter(int status, HttpMethod method) {
    // What every client does, and what servers expect: a 303 asks for a GET, and a 301 or 302 turns a POST into one.
    if (status == 303) return HttpMethod::Get;
    if ((status == 301 || status == 302) && method == HttpMethod::Post) return HttpMethod::Get;
    return method;
}

// libcurl hands on such a Location as it came, unparsed, so the checks below would give the wrong reason.
bool HoldsControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

HttpHop::Next Refused(std::string why) {
    return {.refusal = std::move(why)};
}

}  // namespace

bool HttpHop::IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpHop::Next HttpHop::Redirected(int status, const std::string& target) const {
    if (HoldsControlCharacter(target)) return Refused("A redirect led to a Location with a control character");
    if (!Application::IsWebAddress(target)) return Refused("A redirect led to an address that is not http or https");
    const std::optional<Origin> from = OriginOf(url);
    const std::optional<Origin> to = OriginOf(target);
    if (!from || !to) return Refused("A redirect led to an address that cannot be read");
    if (from->scheme == "https" && to->scheme != "https") return Refused("A redirect led from HTTPS to plain HTTP");

    HttpHop next = *this;
    next.url = target;
    next.method = MethodAfter(status, method);
    if (*from != *to) {
        if (next.method == HttpMethod::Post)
            return Refused("A redirect would take the request's body to another server");
        next.withOwnHeaders = false;
    }
    return {.hop = std::move(next)};
}

}  // namespace host
