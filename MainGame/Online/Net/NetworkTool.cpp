/*
 * Sends one request and turns its response into a reply record, logging both steps. Send builds
 * the request and hands the completion to the HTTP layer; the templates in the header make that
 * completion call CallBack, which uses ReadReply to decide whether the caller gets a record or
 * nothing. There are no retries here.
 */
#include "MainGame/Online/Net/NetworkTool.h"

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/MaskTokens.h"

namespace sumlace::NetworkTool {
namespace {

using host::HttpMethod;

void Debug(std::string_view what, std::string_view detail) {
    VelkLog::StaticLog("NetworkTool", "Network Debug————{0}{1}", what, detail);
}

const char* SendLine(HttpMethod method) {
    if (method == HttpMethod::Get) return "Send Get Request：";
    return method == HttpMethod::Post ? "Send Post Request：" : "Send Delete Request：";
}

// Removes the blanks from the name, so "Not Found" is logged as "NotFound"; a status with no name
// is logged as its number.
std::string CompactStatusName(int status) {
    const std::string name = host::ReplaceAll(host::Http::StatusName(status), " ", "");
    return name.empty() ? std::to_string(status) : name;
}

// These are the game server's ways of saying "done, and nothing to report".
bool MeansEmptyObject(const std::string& body) {
    // "null" must be the whole body, but DONE in capitals counts wherever it stands. The record is
    // then read from an empty object.
    return body.empty() || body == "null" || body.find("DONE") != std::string::npos;
}

}  // namespace

void detail::Send(HttpMethod method, const std::string& url, const PostParam& param, const host::HttpFields& headers,
                  Completion completion) {
    Debug(SendLine(method), url);
    host::HttpRequest request{.method = method, .url = url, .headers = headers, .maxBodyBytes = MaxReplyBytes};
    // Only a POST looks at `param`; GET and DELETE pass an empty one, which would otherwise count
    // as unusable.
    if (method == HttpMethod::Post) {
        if (!param.Body()) return Debug("invalid Param,type：", param.UnusableTypeName());
        if (param.IsText()) Debug("Json String：", MaskTokens(param.Body()->bytes));
        request.body = *param.Body();
    }
    host::Http::Send(std::move(request), std::move(completion));
}

bool detail::ReadReply(const host::HttpResponse& response, ResponseData& record) {
    // A refusal stands whatever becomes of its body.
    if (response.IsHttpError() && response.failure != host::HttpResponse::Failure::Refused) {
        // `result` is left untouched, and returning true keeps the record alive, because CallBack
        // needs its code to recognise a 403.
        record.code = response.status;
        // The status alone would hide why a reply failed after it, such as a chain of redirects that went on too long.
        const std::string cause = response.IsNetworkError() ? "：" + response.error : "";
        Debug("Request Failed ", CompactStatusName(response.status) + cause);
        return true;
    }
    // Network errors, malformed JSON and a Read that throws all end in the same catch, so the
    // caller sees one kind of failure.
    try {
        if (response.IsNetworkError()) throw std::runtime_error(response.error);
        if (host::Log::IsEnabled()) Debug("Request Success：", MaskedStart(response.body));
        record.Read(MeansEmptyObject(response.body) ? host::Json::object() : ReadJsonObject(response.body));
    } catch (const std::exception& error) {
        Debug("Request Failed：", error.what());
        return false;
    }
    // Set only after Read has returned, so a record that failed halfway is never marked as a
    // success.
    record.code = response.status;
    record.result = true;
    Debug(" data：result:", "True");
    return true;
}

}  // namespace sumlace::NetworkTool
