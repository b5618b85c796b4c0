/*
 * Builds a request's body and its media type from JSON text, form fields or multipart parts. A
 * form percent-encodes its names and values, while a multipart body escapes only the names and
 * carries the bytes unchanged. That is why its boundary is chosen only after a search through the
 * bytes of every part.
 */
#include "Host/Net/HttpBody.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/Strings.h"

namespace host {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Works byte by byte, so "a b&c" becomes "a+b%26c". The unsigned cast keeps a byte above 0x7F at
// two hex digits, such as %C3.
std::string FormEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

// A file's name is outside input, and must not be able to end its header.
std::string Quoted(std::string_view name) {
    std::string text(name);
    // A name a"b comes out as "a%22b". No replacement holds a character that a later pass looks
    // for, so nothing is escaped twice.
    for (const char special : {'"', '\r', '\n', '\\'}) {
        text = ReplaceAll(text, {&special, 1}, FormEncoded({&special, 1}));
    }
    return '"' + text + '"';
}

std::string BoundaryFor(const std::vector<HttpBody::Part>& parts) {
    for (int number = 0;; ++number) {
        // The number rises from sixteen zeros until no part's bytes contain the text.
        std::string boundary = fmt::format("part-boundary-{:016}", number);
        const auto holdsIt = [&](const HttpBody::Part& part) { return part.bytes.find(boundary) != std::string::npos; };
        if (std::none_of(parts.begin(), parts.end(), holdsIt)) return boundary;
    }
}

}  // namespace

HttpBody HttpBody::JsonText(std::string text) {
    return {"application/json", std::move(text)};
}

HttpBody HttpBody::Form(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(FormEncoded(name) + '=' + FormEncoded(value));
    return {"application/x-www-form-urlencoded", Join(pairs, "&")};
}

HttpBody HttpBody::Multipart(const std::vector<Part>& parts) {
    const std::string boundary = BoundaryFor(parts);
    std::string bytes;
    for (const Part& part : parts) {
        bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(part.name);
        if (part.fileName)
            bytes += "; filename=" + Quoted(*part.fileName) + "\r\nContent-Type: application/octet-stream";
        // The line break after the bytes belongs to the next boundary, not to the part.
        bytes.append("\r\n\r\n").append(part.bytes).append("\r\n");
    }
    bytes += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(bytes)};
}

}  // namespace host
