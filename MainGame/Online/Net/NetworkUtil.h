#pragma once

#include <functional>

#include "MainGame/Online/Net/PostParam.h"

/// Requests to services that answer {ret, msg}, with a time-out and retries. Callbacks run on a worker thread: they
/// capture values only, and reach the game through host::PostToMainThread.
namespace sumlace::NetworkUtil {

/// The reply record, and the base of any other.
struct ResponseData {
    static constexpr int Accepted = 200;

    virtual ~ResponseData() = default;
    /// Takes the fields from the body, a JSON object. Throwing fails the attempt.
    virtual void Read(const host::Json& body);

    int ret = 0;
    std::optional<std::string> msg;
};

/// Receives nothing after the last failed attempt.
template <class T>
using ReplyAction = std::function<void(const std::optional<T>&)>;

struct RequestSettings {
    std::string Url;
    PostParam Param;
    host::HttpFields HeaderDic;
    int TimeOut = 20;  ///< Seconds for each attempt.
    int Retry = 0;     ///< Further attempts after a failed one.
    float RetryInterval = 0;
};

template <class T>
struct NetworkConfig : RequestSettings {
    ReplyAction<T> CallBack;
};

/// The salt of the feedback services' digests.
std::string MD5Key();

namespace detail {

/// Lets the retry loop fill and deliver a record without knowing its type.
struct Receiver {
    std::function<void(const host::Json* body)> deliver;
    std::function<ResponseData(const host::Json& body)> tryRead;
};

void GetRequest(const RequestSettings& settings, Receiver receiver);
void PostRequest(const RequestSettings& settings, Receiver receiver);

template <class T>
Receiver ReceiverFor(ReplyAction<T> callBack) {
    const auto read = [](const host::Json& body) {
        T record;
        record.Read(body);
        return record;
    };
    const auto deliver = [read, callBack](const host::Json* body) {
        if (callBack) callBack(body ? std::optional<T>(read(*body)) : std::nullopt);
    };
    return {deliver, read};
}

}  // namespace detail

/// With an unusable `Param` nothing is sent and nobody is called.
template <class T>
void SendPostRequest(const NetworkConfig<T>& networkConfig) {
    detail::PostRequest(networkConfig, detail::ReceiverFor<T>(networkConfig.CallBack));
}

template <class T>
void SendPostRequest(std::string url, PostParam param, host::HttpFields hearderDic, ReplyAction<T> callBack) {
    SendPostRequest(NetworkConfig<T>{{std::move(url), std::move(param), std::move(hearderDic)}, std::move(callBack)});
}

template <class T>
void SendPostRequest(std::string url, PostParam param, ReplyAction<T> callBack) {
    SendPostRequest<T>(std::move(url), std::move(param), {}, std::move(callBack));
}

template <class T>
void SendGetRequest(const NetworkConfig<T>& networkConfig) {
    detail::GetRequest(networkConfig, detail::ReceiverFor<T>(networkConfig.CallBack));
}

template <class T>
void SendGetRequest(std::string url, ReplyAction<T> callBack) {
    SendGetRequest(NetworkConfig<T>{{std::move(url)}, std::move(callBack)});
}

/// The body's bytes whatever the status; nothing when no whole reply arrived.
void SendGetImageRequest(const std::string& url, ReplyAction<std::string> callBack);

bool InternetConnected();

}  // namespace sumlace::NetworkUtil
