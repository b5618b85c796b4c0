#include "Platform/Server/FeedbackService.h"

#include <fmt/chrono.h>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Md5.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Time.h"
#include "Platform/Server/BoundedFolder.h"
#include "Platform/Server/SealedToken.h"
#include "Platform/ServiceData.h"

namespace platform::FeedbackService {
namespace {

using host::Json;

constexpr char UploadPurpose[] = "upload";
constexpr int64_t TokenLifeSeconds = int64_t{24} * 60 * 60;
constexpr char AttachmentPath[] = "/attachments/";
constexpr char AttachmentPrefix[] = "attachment-";
// The token's form, a tiny one.
constexpr size_t FormBytes = 4 << 10;
// An upload token and a digest are some tens of bytes; the rest of an upload's body is the picture and the heads of
// its parts, which name the picture's file.
constexpr size_t UploadFieldBytes = 1 << 10;
constexpr size_t UploadFramingBytes = 8 << 10;

struct FileKind {
    std::string_view magic, extension, mediaType;
};

constexpr FileKind Kinds[] = {
    {"\x89PNG", ".png", "image/png"},
    {"\xFF\xD8\xFF", ".jpg", "image/jpeg"},
    {"", ".bin", "application/octet-stream"},
};

const FileKind& KindOf(std::string_view bytes) {
    return *std::find_if(std::begin(Kinds), std::end(Kinds), [&](auto& kind) { return bytes.starts_with(kind.magic); });
}

/// Of a kept file, whose name tells it: the last kind for any other name.
const FileKind& KindOfName(std::string_view name) {
    return *std::find_if(std::begin(Kinds), std::end(Kinds),
                         [&](auto& kind) { return name.ends_with(kind.extension) || kind.magic.empty(); });
}

int64_t Now() {
    return static_cast<int64_t>(host::Time::UnixTime());
}

size_t LimitOf(std::string_view limitSetting) {
    return static_cast<size_t>(std::max(host::Settings::Int(limitSetting), 0)) << 10;
}

/// The parts of the game's upload, so that any other is refused as it begins.
Admission UploadAdmission(const ServerRequest&) {
    const size_t picture = LimitOf("services.local_picture_limit_kb");
    return {.bodyLimit = picture + UploadFramingBytes,
            .parts = {{"file", picture}, {"token", UploadFieldBytes}, {"md5", UploadFieldBytes}}};
}

Admission FeedbackAdmission(const ServerRequest&) {
    return {.bodyLimit = LimitOf("services.local_feedback_limit_kb")};
}

/// The refusal of something larger than its setting allows, in kilobytes; nothing when it fits. Whoever reaches the
/// port could otherwise fill the data folder in a few requests.
std::optional<ServerReply> RefusedAsTooLarge(std::string_view what, size_t bytes, std::string_view limitSetting) {
    const size_t limitKb = std::max(host::Settings::Int(limitSetting), 0);
    if (bytes <= limitKb << 10) return std::nullopt;
    return ServerReply{413, fmt::format("{} is larger than the {} KB that this server keeps\n", what, limitKb)};
}

/// `kept` once the file is written, or the refusal of a full folder or disk, which keeps nothing of it. Each item has
/// its own limit, but a local program could otherwise fill the disk with many of them, and the game's saves share it.
ServerReply KeptOrRefused(BoundedFolder& folder, const std::string& name, std::string_view bytes, ServerReply kept) {
    const uint64_t limitMb = std::max(host::Settings::Int("services.local_total_limit_mb"), 0);
    const uint64_t keepFreeMb = std::max(host::Settings::Int("services.local_keep_free_mb"), 0);
    switch (folder.Write(name, bytes, limitMb << 20, keepFreeMb << 20)) {
        case BoundedFolder::Outcome::Written: return kept;
        case BoundedFolder::Outcome::OverLimit:
            return {507, fmt::format("This server keeps no more than {} MB of feedback and pictures, and it is full\n",
                                     limitMb)};
        case BoundedFolder::Outcome::NoRoomOnDisk:
            return {507, fmt::format("This server leaves {} MB free on the disk for the game, and keeping this would "
                                     "take some of it\n",
                                     keepFreeMb)};
    }
    return {500};
}

bool IsDigestOf(const std::string& digest, const std::string& text) {
    return SealedToken::SameSecret(digest, host::Md5Hex(text));
}

std::string Salted(const std::string& text) {
    return text + host::Settings::String("services.md5_key");
}

ServerReply IssueToken(const ServerRequest& request) {
    const std::string key = host::Settings::String("services.signing_key");
    if (!IsDigestOf(request.Field("signature"), request.Field("uid") + key + request.Field("pkg"))) {
        return ServerReply::Forbidden();
    }
    const int64_t expiry = Now() + TokenLifeSeconds;
    return ServerReply::Json({{"data",
                               {{"token", SealedToken::Issue(UploadPurpose, std::to_string(expiry))},
                                {"date_expired", fmt::format("{:%F %T}", fmt::gmtime(std::time_t{expiry}))}}}});
}

ServerReply KeepAttachment(const ServerRequest& request, BoundedFolder& folder, const std::string& root) {
    const std::string token = request.Field("token");
    const auto expiry = host::ParseNumber<int64_t>(SealedToken::Open(UploadPurpose, token).value_or(""));
    if (!expiry || *expiry < Now() || !IsDigestOf(request.Field("md5"), Salted(token))) return ServerReply::Forbidden();
    const std::string bytes = request.Field("file");
    if (bytes.empty()) return ServerReply::BadRequest();
    if (auto refusal = RefusedAsTooLarge("The picture", bytes.size(), "services.local_picture_limit_kb")) {
        return *refusal;
    }

    const std::string name = fmt::format("{}{}{}", AttachmentPrefix, ServiceData::RandomHex(), KindOf(bytes).extension);
    return KeptOrRefused(folder, name, bytes, ServerReply::Json({{"data", {{"url", root + AttachmentPath + name}}}}));
}

ServerReply ShowAttachment(const ServerRequest& request) {
    const std::string name = request.Leaf();
    if (!name.starts_with(AttachmentPrefix) || !host::IsPlainFileName(name)) return ServerReply::NotFound();
    return {.mediaType = std::string(KindOfName(name).mediaType), .file = Folder() / name};
}

ServerReply KeepFeedback(const ServerRequest& request, BoundedFolder& folder) {
    if (auto refusal = RefusedAsTooLarge("The feedback", request.body.size(), "services.local_feedback_limit_kb")) {
        return *refusal;
    }
    std::optional<Json> feedback = request.JsonBody();
    if (!feedback) return ServerReply::BadRequest();
    const Json time = feedback->value("time", Json());
    const Json signature = feedback->value("signature", Json());
    if (!time.is_number_integer() || !signature.is_string() ||
        !IsDigestOf(signature.get<std::string>(), Salted(host::DumpJson(time)))) {
        return ServerReply::Forbidden();
    }
    feedback->erase("signature");
    const std::string name =
        fmt::format("feedback-{:%Y%m%d-%H%M%S}-{:.8}.json", fmt::gmtime(std::time_t{Now()}), ServiceData::RandomHex());
    // On one line, as an indent would multiply the size of deeply nested arrays. A number may still come out longer
    // than it came ("1e15" is written out in full), and then the text is kept as it came, signature and all.
    std::string text = host::DumpJson(*feedback);
    if (text.size() > request.body.size()) text = request.body;
    return KeptOrRefused(folder, name, text, ServerReply::Json({{"ret", 200}, {"msg", "ok"}}));
}

}  // namespace

void AddRoutes(LocalServer& server) {
    auto folder = std::make_shared<BoundedFolder>(Folder());
    server.Route("POST", "/api/v1/token", IssueToken,
                 [](const ServerRequest&) { return Admission{.bodyLimit = FormBytes}; });
    server.Route(
        "POST", "/api/v1/uploadFeedBackFile",
        [&server, folder](const ServerRequest& request) { return KeepAttachment(request, *folder, server.Root()); },
        UploadAdmission);
    server.Route("GET", std::string(AttachmentPath) + '*', ShowAttachment,
                 [](const ServerRequest&) { return Admission{.largeReply = true}; });
    server.Route(
        "POST", "/api/v2/feedbackinsert",
        [folder](const ServerRequest& request) { return KeepFeedback(request, *folder); }, FeedbackAdmission);
}

std::filesystem::path Folder() {
    return ServiceData::Folder() / "Feedback";
}

}  // namespace platform::FeedbackService
