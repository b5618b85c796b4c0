/*
 * Looks up what a request carries and converts JSON bodies, giving an empty string or nothing for
 * what is absent.
 */
#include "Platform/Server/ServerMessages.h"

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"

namespace platform {
namespace {

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string ServerRequest::Header(std::string_view name) const {
    // The keys are in lower case, so the name must be lowered too.
    return ValueOrEmpty(headers, host::ToLowerAscii(name));
}

std::string ServerRequest::Field(const std::string& name) const {
    return ValueOrEmpty(fields, name);
}

std::optional<host::Json> ServerRequest::JsonBody() const {
    std::optional<host::Json> json = host::ParseJson(body);
    // Texts such as [1] or 5 parse as well, but are not objects.
    if (json && !json->is_object()) json.reset();
    return json;
}

ServerReply ServerReply::Json(const host::Json& json) {
    return {200, host::DumpJson(json), "application/json"};
}

}  // namespace platform
