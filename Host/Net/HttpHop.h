#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Host/Net/Http.h"

namespace host {

/// One leg of a request on its way through redirects: where it goes and what it takes along. What the caller meant
/// for one server, its headers and its body, never reaches another, and a request never falls back from HTTPS to
/// plain HTTP.
struct HttpHop {
    struct Next;

    /// The statuses that send a request elsewhere. Any other reply is the request's own.
    static bool IsRedirect(int status);
    /// How much of a redirect's own page is read. Nobody sees it, and the next leg needn't wait for the rest.
    static constexpr int64_t MaxPageBytes = 16 << 10;

    explicit HttpHop(const HttpRequest& request) : url(request.url), method(request.method) {}

    /// Where a redirect with this status to `target`, an absolute address, takes the request.
    Next Redirected(int status, const std::string& target) const;

    std::string url;
    /// The body goes along exactly while this is still POST.
    HttpMethod method;
    /// Dropped for good once a redirect leaves the origin that the caller named.
    bool withOwnHeaders = true;
};

/// The next leg, or, when there is none, why the request ends at the redirect.
struct HttpHop::Next {
    std::optional<HttpHop> hop;
    std::string refusal;
};

}  // namespace host
