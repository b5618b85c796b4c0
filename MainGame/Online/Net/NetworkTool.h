#pragma once

#include <functional>
#include <memory>

#include "Host/Net/Http.h"
#include "MainGame/Online/Net/PostParam.h"

/// Single requests to the game server and the file service, read into reply records. Callbacks run on a worker thread:
/// they capture values only, and reach the game through host::PostToMainThread.
namespace sumlace::NetworkTool {

/// Base of every reply record.
struct ResponseData {
    virtual ~ResponseData() = default;
    /// Takes the record's own fields from the body, a JSON object; see ReadMember in JsonFields.h. Throwing fails
    /// the request.
    virtual void Read(const host::Json& /*body*/) {}

    int code = 0;         ///< The HTTP status.
    bool result = false;  ///< Whether the status was 2xx.
};

/// Receives nothing when no usable reply arrived, and a record whose `result` is false when the server refused.
template <class T>
using ReplyAction = std::function<void(const std::optional<T>&)>;
/// Runs after the reply action when the server answered 403.
using ForbiddenAction = std::function<void()>;

namespace detail {

using Completion = std::function<void(const host::HttpResponse&)>;

void Send(host::HttpMethod method, const std::string& url, const PostParam& param, const host::HttpFields& headers,
          Completion completion);
/// Returns whether the record now holds a usable reply.
bool ReadReply(const host::HttpResponse& response, ResponseData& record);

}  // namespace detail

/// The step that ends every request.
template <class T>
void CallBack(const host::HttpResponse& response, const ReplyAction<T>& callBack,
              const ForbiddenAction& forbiddenCallBack) {
    std::optional<T> record(std::in_place);
    if (!detail::ReadReply(response, *record)) record.reset();
    if (callBack) callBack(record);
    if (record && record->code == 403 && forbiddenCallBack) forbiddenCallBack();
}

template <class T>
void SendGetRequest(const std::string& url, ReplyAction<T> callBack, const host::HttpFields& headers = {},
                    ForbiddenAction forbiddenCallBack = {}) {
    detail::Send(host::HttpMethod::Get, url, {}, headers,
                 [=](const auto& response) { CallBack<T>(response, callBack, forbiddenCallBack); });
}

/// With an unusable `param` nothing is sent and nobody is called.
template <class T = ResponseData>
void SendPostRequest(const std::string& url, const PostParam& param, std::type_identity_t<ReplyAction<T>> callBack,
                     const host::HttpFields& headers = {}, ForbiddenAction forbiddenCallBack = {}) {
    detail::Send(host::HttpMethod::Post, url, param, headers,
                 [=](const auto& response) { CallBack<T>(response, callBack, forbiddenCallBack); });
}

template <class T>
void SendDeleteRequest(const std::string& url, ReplyAction<T> callBack, const host::HttpFields& headers = {},
                       ForbiddenAction forbiddenCallBack = {}) {
    detail::Send(host::HttpMethod::Delete, url, {}, headers,
                 [=](const auto& response) { CallBack<T>(response, callBack, forbiddenCallBack); });
}

}  // namespace sumlace::NetworkTool
