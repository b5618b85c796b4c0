/*
 * Answers four POST routes: registration hands out a sealed session token, two more routes take a
 * JSON body only under such a token, and the last logs a referrer without one. Each route pairs a
 * handler with an admission, which sees the head alone and sets how large a body may be. The
 * handlers keep no state of their own between requests: what they accept goes through one helper
 * into the journal, and the token itself shows that a client has registered.
 */
#include "Platform/Server/GameService.h"

#include "Host/Base/AppStatic.h"
#include "Host/Base/Json.h"
#include "Platform/Analytics/Journal.h"
#include "Platform/Server/SealedToken.h"
#include "Platform/ServiceData.h"

namespace platform::GameService {
namespace {

using host::Json;

constexpr char SessionPurpose[] = "session";

// The largest bodies that the routes take, well above what the game sends: a form of a few hundred bytes, push
// tokens and a language, and one event with its parameters.
constexpr size_t FormBytes = 16 << 10;
constexpr size_t ExtInfoBytes = 16 << 10;
constexpr size_t EventsBytes = 64 << 10;

struct ServerJournal : Journal {
    ServerJournal() : Journal("server") {}
};

void Note(std::string_view call, Json details) {
    host::AppStatic<ServerJournal>().Write(call, std::move(details));
}

bool HasSession(const ServerRequest& request) {
    return SealedToken::Open(SessionPurpose, request.Header("X-KVX-SESSION-TOKEN")).has_value() &&
           !request.Header("X-CLIENT").empty();
}

AdmitHandler BodyUpTo(size_t bytes) {
    return [bytes](const ServerRequest&) { return Admission{.bodyLimit = bytes}; };
}

// Whoever can reach the port may register, but the session is told before any of the body is read.
AdmitHandler SessionAndBodyUpTo(size_t bytes) {
    // Runs on the head alone, on the thread that takes all connections and again on the worker, so
    // it must not wait.
    return [bytes](const ServerRequest& head) {
        return HasSession(head) ? Admission{.bodyLimit = bytes} : Admission{.refusal = ServerReply::Forbidden()};
    };
}

ServerReply Register(const ServerRequest& request) {
    const std::string client = request.Header("X-CLIENT");
    const std::string package = request.Field("package_name");
    if (client.empty() || package.empty()) return ServerReply::Forbidden();

    // Seven hex digits give 0 to 268435455, so the id runs from 1 to 268435456 and is never 0. An
    // eighth digit could exceed an int, and std::stoi would throw.
    const int userId = std::stoi(ServiceData::RandomHex().substr(0, 7), nullptr, 16) + 1;
    Note("register", {{"id", userId}, {"client", client}});
    // A client "game/1.2" gives the version "1.2"; without a slash, npos + 1 wraps to 0 and the
    // whole text is given.
    return ServerReply::Json({{"token", SealedToken::Issue(SessionPurpose, std::to_string(userId))},
                              {"id", userId},
                              {"package_name", package},
                              {"version", client.substr(client.find('/') + 1)}});
}

ServerReply AcceptExtInfo(const ServerRequest& request) {
    std::optional<Json> info = request.JsonBody();
    if (!info) return ServerReply::BadRequest();
    // Must come before the note, which writes what is left here. Only top-level keys are masked,
    // and an absent one isn't added.
    for (const char* token : {"apple_push_token", "firebase_push_token"}) {
        if (info->contains(token)) (*info)[token] = Journal::Masked;
    }
    Note("ext_info", {{"params", std::move(*info)}});
    return ServerReply::Json(Json::object());
}

ServerReply AcceptEvents(const ServerRequest& request) {
    std::optional<Json> batch = request.JsonBody();
    // A missing "events" reads as null and is refused like any other non-array; an empty array is
    // accepted.
    if (!batch || !batch->value("events", Json()).is_array()) return ServerReply::BadRequest();
    Note("events", {{"params", std::move(*batch)}});
    return ServerReply::Json(Json::object());
}

ServerReply AcceptReferrer(const ServerRequest& request) {
    const std::string referrer = request.Field("referrer");
    if (request.Field("packagename").empty() || referrer.empty()) return ServerReply::BadRequest();
    Note("referrer", {{"referrer", referrer}});
    return ServerReply::Json({{"ret", 200}, {"msg", "ok"}});
}

}  // namespace

void AddRoutes(LocalServer& server) {
    server.Route("POST", "/api/user/register", Register, BodyUpTo(FormBytes));
    server.Route("POST", "/api/user/extInfo", RequireSession(AcceptExtInfo), SessionAndBodyUpTo(ExtInfoBytes));
    server.Route("POST", "/api/event", RequireSession(AcceptEvents), SessionAndBodyUpTo(EventsBytes));
    server.Route("POST", "/packageLog/Instanceallreferrer.php", AcceptReferrer, BodyUpTo(FormBytes));
}

// Checks the session again once the body has been read, so the handler stays guarded even under an
// admission that asks for none.
RouteHandler RequireSession(RouteHandler handler) {
    return [handler = std::move(handler)](const ServerRequest& request) {
        return HasSession(request) ? handler(request) : ServerReply::Forbidden();
    };
}

}  // namespace platform::GameService
