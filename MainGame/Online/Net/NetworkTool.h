#pragma once

#include <functional>
#include <memory>

#include "Host/Net/Http.h"
#include "MainGame/Online/Net/PostParam.h"

/// Single requests to the game server and the file service, read into reply records. Callbacks run on a worker thread:
/// they capture values only, and reach the game through host::PostToMainThread.
namespace sumlace::NetworkTool {

/// The most of a reply to a call that is read: the servers' replies hold a few kilobytes, and what a server sends is
/// held whole in memory, so a longer one fails the request. Downloads of packs and pictures have limits of their own.
inline constexpr int64_t MaxReplyBytes = int64_t{64} << 10;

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

/// The step that ends every request. The reply is read into a copy of `blank`.
template <class T>
void CallBack(const host::HttpResponse& response, const ReplyAction<T>& callBack,
              const ForbiddenAction& forbiddenCallBack, const T& blank = T()) {
    std::optional<T> record(blank);
    if (!detail::ReadReply(response, *record)) record.reset();
    if (callBack) callBack(record);
    if (record && record->code == 403 && forbiddenCallBack) forbiddenCallBack();
}

/// `blank` is the record before the reply is read into it, for a record that decides what of the reply it keeps.
template <class T>
void SendGetRequest(const std::string& url, ReplyAction<T> callBack, const host::HttpFields& headers = {},
                    ForbiddenAction forbiddenCallBack = {}, T blank = T()) {
    detail::Send(host::HttpMethod::Get, url, {}, headers,
                 [=](const auto& response) { CallBack<T>(response, callBack, forbiddenCallBack, blank); });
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
