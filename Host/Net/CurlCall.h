#pragma once

#include <chrono>

#include <curl/curl.h>

#include "Host/Net/HttpExchange.h"
#include "Host/Net/HttpHop.h"

namespace host {

/// An exchange as libcurl runs it. Network thread only.
class CurlCall {
public:
    CurlCall(CURLM* multi, std::shared_ptr<HttpExchange> exchange);
    CurlCall(const CurlCall&) = delete;
    CurlCall& operator=(const CurlCall&) = delete;
    ~CurlCall();

    CURL* Handle() const { return _easy.get(); }
    HttpExchange& Exchange() const { return *_exchange; }
    enum class Step { Ended, Redirected };
    /// Ends the exchange, or sends it on to where a redirect points.
    Step Finish(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }
    void SetLimits();
    bool Start();
    void SetHeadersAndBody();
    void AddHeaderLine(const std::string& line);
    bool FollowRedirect(HttpResponse& outcome);
    int Status() const;
    const char* Location() const;
    bool IsRedirecting() const;
    std::optional<std::string> RedirectTarget() const;
    std::optional<int64_t> ContentLength() const;
    static size_t OnData(char* data, size_t size, size_t count, void* call);
    bool BrokeOffPage() const;

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    HttpHop _hop;
    /// For the whole exchange, all its redirects included.
    std::chrono::steady_clock::time_point _deadline;
    int _redirects = 0;
    /// Of this leg's reply while it is a redirect.
    int64_t _pageBytes = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    char _error[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace host
