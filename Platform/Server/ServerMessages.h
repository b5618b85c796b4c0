#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Host/Base/JsonFwd.h"

namespace platform {

struct ServerRequest {
    /// "" when it was not sent. Header names match in any case.
    std::string Header(std::string_view name) const;
    /// A value of the query, of a form, or of a multipart form's part; "" when it was not sent.
    std::string Field(const std::string& name) const;
    /// The last segment of the path, which a route that ends in "*" was called for.
    std::string Leaf() const { return path.substr(path.rfind('/') + 1); }
    /// Nothing unless the body is a JSON object.
    std::optional<host::Json> JsonBody() const;

    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::map<std::string, std::string> fields;
    std::string body;
};

struct ServerReply {
    static ServerReply Json(const host::Json& json);
    static ServerReply BadRequest() { return {400}; }
    static ServerReply Forbidden() { return {403}; }
    static ServerReply NotFound() { return {404}; }

    int status = 200;
    std::string body;
    std::string mediaType = "text/plain; charset=utf-8";
    /// For tests: declares the whole body, and hangs up after half of it.
    bool breakOff = false;
    /// When not empty, the body is this file's, sent in pieces as they are read, and `body` is left out; 404 when it
    /// can't be opened.
    std::filesystem::path file;
};

/// Runs on a thread of the server, possibly several at once. An exception out of it is a reply of status 500.
using RouteHandler = std::function<ServerReply(const ServerRequest&)>;

/// What a route takes of a request, told from its head alone, before any of the body is read.
struct Admission {
    /// Sent at once in place of reading on, such as for want of a session.
    std::optional<ServerReply> refusal;
    /// The largest body that the route can use. A larger one is answered 413 unread.
    size_t bodyLimit = 0;
    /// For a multipart body: the parts that it may hold, each of at most that many bytes. A part of another name, or
    /// one sent twice, ends the request as soon as it begins. Empty for any parts within the body's limit.
    std::map<std::string, size_t, std::less<>> parts;
    /// Whether the reply is large, such as a kept picture. Such requests share a few workers between them, so that
    /// however many come the game's own calls are still answered.
    bool largeReply = false;
};

/// Runs on the head of a request (its fields are those of the query), on a thread of the server, before the body is
/// read. It must not wait: the worker that runs it still has the peer to read.
using AdmitHandler = std::function<Admission(const ServerRequest& head)>;

}  // namespace platform
