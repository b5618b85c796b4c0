/*
 * Runs the HTTP client against real servers on this machine and checks what arrives there and what
 * comes back. Most tests send through Fetch, which lets the runtime's virtual time advance until
 * the reply is in; those on the real clock wait on a promise instead. The handlers run on server
 * threads and often refer to a test's local variables, so a server or the runtime must be stopped
 * before those variables go. Redirect tests look at each leg: which address, method, headers and
 * body it has, and why a chain ends.
 */
#include <future>
#include <latch>
#include <thread>

#include "Host/Net/Http.h"
#include "Host/Net/HttpHop.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Time.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/Serving.h"

namespace host {
namespace {

using Failure = HttpResponse::Failure;
using httplib::Request;
using httplib::Response;

class HttpTest : public HostTest {
protected:
    HttpTest() {
        server.Get("/text", [](const Request&, Response& response) { response.set_content("hello", "text/plain"); });
        // With a page of its own, as most servers send one, that is no part of the reply.
        const auto redirect = [](const Request& request, Response& response) {
            // The query decides the reply: "to" becomes the Location, already decoded, and
            // "status" the code, 302 if left out.
            const std::string status = request.get_param_value("status");
            response.set_redirect(request.get_param_value("to"), status.empty() ? 302 : std::stoi(status));
            response.set_content("<a>Moved</a>", "text/html");
        };
        server.Get("/redirect", redirect).Post("/redirect", redirect).Delete("/redirect", redirect);
        // Holds its connection open until the fixture is destroyed. Each latch counts one, so a
        // test may ask for this page once only.
        server.Get("/stall", [this](const Request&, Response&) {
            const StalledWork stalled;
            arrived.count_down();
            released.wait();
        });
    }
    ~HttpTest() override {
        // The runtime goes first, while the page is still stalling, so a shutdown that waited for
        // replies would hang here. Only then is the handler let go, which must happen before the
        // members are destroyed and the server stops.
        runtime.reset();
        released.count_down();
    }

    int64_t FreeBytes() const { return static_cast<int64_t>(std::filesystem::space(folder.Path()).available); }

    // The server starts with the first call, so a test adds its routes and logger before it asks
    // for an address. With "localhost" as host the same server is reached under another origin.
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") {
        if (!serving) serving.emplace(server);
        return "http://" + host + ":" + std::to_string(serving->port) + path;
    }

    HttpResponse Fetch(HttpRequest request) {
        const HttpTransfer transfer(std::move(request));
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(runtime->AdvanceUntil([&] { return transfer.IsDone(); }, 200));
        return transfer.Response();
    }

    // To be called before anything is sent, since it restarts the runtime.
    void UseRealClock() {
        options.virtualUnixTime.reset();
        Restart();
    }

    // The latches stand before the server and so are destroyed after it; its handlers use them to
    // the end.
    std::latch arrived{1};
    std::latch released{1};
    httplib::Server server;
    std::optional<Serving> serving;
};

TEST_F(HttpTest, SendsMethodsHeadersAndBodiesAsGiven) {
    Request seen;
    const auto keep = [&](const Request& request, Response&) { seen = request; };
    server.Post("/", keep).Delete("/", keep);

    Fetch({HttpMethod::Post, Url("/"), {{"X-Full", "a b"}}, HttpBody::Form({{"q", "a&b=c +é"}, {"empty", ""}})});
    // A space turns into a plus, a real plus into %2B, and é into the two bytes of its UTF-8 form.
    // An empty value keeps its equals sign.
    EXPECT_EQ(seen.body, "q=a%26b%3Dc+%2B%C3%A9&empty=");
    EXPECT_EQ(seen.get_header_value("X-Full"), "a b");
    // The client adds no Accept header of its own.
    EXPECT_FALSE(seen.has_header("Accept"));

    // Content that looks like the end of a multipart body and has a zero byte in it, hence the
    // explicit length of 40. It must arrive whole.
    const std::string awkward("\r\n--part-boundary-0000000000000000--\r\n\0x", 40);
    Fetch({HttpMethod::Post, Url("/"), {}, HttpBody::Multipart({{"file", awkward, "a\"\r\n.png"}, {"token", "t"}})});
    EXPECT_EQ(seen.get_file_value("file").content, awkward);
    // Quote, carriage return and line feed are escaped, since they would otherwise end the name or
    // the header line early.
    EXPECT_EQ(seen.get_file_value("file").filename, "a%22%0D%0A.png");
    EXPECT_EQ(seen.get_file_value("token").content, "t");

    Fetch({HttpMethod::Delete, Url("/")});
    EXPECT_EQ(seen.method, "DELETE");
}

TEST_F(HttpTest, TellsEveryKindOfOutcomeApart) {
    server.Get("/half", [](const Request&, Response& response) {
        // Promises 10 bytes, sends 5 and breaks off, so the client has a status and part of a
        // body.
        response.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("12345", 5);
            return false;
        });
    });
    server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    const std::string secret = "file://" + (folder.Path() / "secret").string();
    WriteFileAtomically(folder.Path() / "secret", "secret");

    // A case that leaves out status or body expects 0 or nothing. A refused redirect still reports
    // the 302 that led to it, while a request refused from the start has no status. Asking to keep
    // 1 TiB more than is free must fail on any disk, however much its free space shifts meanwhile.
    // A download leaves the body empty.
    const struct {
        HttpRequest request;
        Failure failure;
        int status;
        std::string body;
    } cases[] = {
        {{.url = Url("/text")}, Failure::None, 200, "hello"},
        {{.url = Url("/redirect?to=/text")}, Failure::None, 200, "hello"},
        {{.url = Url("/missing")}, Failure::None, 404},
        {{.url = Url("/half")}, Failure::Incomplete, 200, "12345"},
        {{.url = Url("/text"), .maxBodyBytes = 4}, Failure::TooLarge},
        {{.url = Url("/text"), .downloadTo = folder.Path() / "no/such/folder"}, Failure::Disk},
        {{.url = Url("/text"), .downloadTo = folder.Path() / "kept", .keepFreeBytes = FreeBytes() + (int64_t{1} << 40)},
         Failure::Disk},
        {{.url = Url("/text"), .downloadTo = folder.Path() / "kept", .keepFreeBytes = 1}, Failure::None, 200},
        {{.url = "http://127.0.0.1:1/"}, Failure::Network},
        {{.url = secret}, Failure::Refused},
        {{.url = Url("/redirect?to=" + secret)}, Failure::Refused, 302},
        {{.url = Url("/redirect?to=ftp://127.0.0.1:1/")}, Failure::Refused, 302},
        {{.url = Url("/loop")}, Failure::Network, 302},
        {{.url = Url("/text"), .headers = {{"X-Token", "a\r\nX-Evil: 1"}}}, Failure::Refused},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.request.url);
        const HttpResponse response = Fetch(expected.request);
        EXPECT_EQ(response.failure, expected.failure) << response.error;
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
        EXPECT_EQ(response.error.empty(), response.IsSuccess());
    }
}

// A server may send a request anywhere. What the caller addressed to it, its headers and a body, goes no further
// than the origin that the caller named.
TEST_F(HttpTest, ARedirectTakesTheOwnHeadersAndBodyNoFurtherThanTheirOrigin) {
    std::vector<std::string> seen;
    const auto echo = [&seen](const Request& request, Response& response) {
        const std::string host = request.get_header_value("Host");
        // The port is cut off, because it differs from run to run. The headers are written in the
        // order of the list below, whatever order they arrived in.
        std::string line = request.method + " " + host.substr(0, host.find(':'));
        for (const char* name : {"X-CLIENT", "X-KVX-SESSION-TOKEN", "X-COUNTRY"}) {
            if (request.has_header(name)) line += " " + request.get_header_value(name);
        }
        seen.push_back(line + (request.body.empty() ? "" : " body:" + request.body));
        response.set_content("echo", "text/plain");
    };
    server.Get("/echo", echo).Post("/echo", echo).Delete("/echo", echo);
    // A second server: the same host with another port is another origin.
    httplib::Server other;
    other.Get("/echo", echo).Post("/echo", echo);
    const Serving otherPort(other);
    const std::string toLocalhost = Url("/echo", "localhost");
    const std::string toOtherPort = "http://127.0.0.1:" + std::to_string(otherPort.port) + "/echo";
    const HttpFields session = {{"X-CLIENT", "android/1"}, {"X-KVX-SESSION-TOKEN", "5_abc"}, {"X-COUNTRY", "US"}};
    const HttpBody body = HttpBody::JsonText("{}");

    // The same headers and body are passed for every method. 302 and 303 turn a POST into a GET
    // without a body; 307 and 308 keep both, so towards another origin they are refused and
    // nothing arrives. A DELETE stays a DELETE. The escaped "?to=" is decoded by the first
    // redirect and so becomes the query of a second one.
    const struct {
        HttpMethod method;
        std::string redirect;
        Failure failure;
        std::string arrived;
    } cases[] = {
        {HttpMethod::Get, "?to=/echo", Failure::None, "GET 127.0.0.1 android/1 5_abc US"},
        {HttpMethod::Get, "?to=" + Url("/echo"), Failure::None, "GET 127.0.0.1 android/1 5_abc US"},
        {HttpMethod::Get, "?to=" + toLocalhost, Failure::None, "GET localhost"},
        {HttpMethod::Get, "?to=" + toOtherPort, Failure::None, "GET 127.0.0.1"},
        // Once it has left its origin, a request doesn't pick its headers up again on the way back.
        {HttpMethod::Get, "?to=" + Url("/redirect%3Fto%3D/echo", "localhost"), Failure::None, "GET localhost"},
        {HttpMethod::Get, "?to=" + Url("/redirect%3Fto%3D" + Url("/echo"), "localhost"), Failure::None,
         "GET 127.0.0.1"},
        {HttpMethod::Post, "?status=307&to=/echo", Failure::None, "POST 127.0.0.1 android/1 5_abc US body:{}"},
        {HttpMethod::Post, "?status=302&to=/echo", Failure::None, "GET 127.0.0.1 android/1 5_abc US"},
        {HttpMethod::Post, "?status=303&to=" + toOtherPort, Failure::None, "GET 127.0.0.1"},
        {HttpMethod::Post, "?status=307&to=" + toOtherPort, Failure::Refused, ""},
        {HttpMethod::Post, "?status=308&to=" + toLocalhost, Failure::Refused, ""},
        {HttpMethod::Delete, "?status=301&to=/echo", Failure::None, "DELETE 127.0.0.1 android/1 5_abc US"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.redirect);
        seen.clear();
        const HttpResponse response = Fetch({expected.method, Url("/redirect" + expected.redirect), session, body});
        EXPECT_EQ(response.failure, expected.failure) << response.error;
        // An expected empty string means that no request at all reached /echo.
        EXPECT_EQ(seen, expected.arrived.empty() ? std::vector<std::string>{} : std::vector{expected.arrived});
        if (response.IsSuccess()) {
            EXPECT_EQ(response.body, "echo");
        }
    }
}

// Nobody sees a redirect's own page, so the next leg goes ahead after a little of it. This page stops short of its
// stated length, and comes no further until the redirect has been followed: a client that waited for all of it would
// wait for a few seconds and then be cut off.
TEST_F(HttpTest, ARedirectsOwnPageIsReadNoFurtherThanALittle) {
    std::promise<void> followed;
    // The future is shared because a handler has to be copyable, which a plain future is not.
    server.Get("/endless", [gone = followed.get_future().share()](const Request&, Response& response) {
        response.set_redirect("/followed");
        // States 40 MiB. The first call sends one byte more than the client reads of such a page;
        // the next one waits until /followed has been asked for, at most 5 seconds, and then
        // breaks off.
        response.set_content_provider(size_t{40} << 20, "text/html",
                                      [gone](size_t offset, size_t, httplib::DataSink& sink) {
                                          const std::string page(HttpHop::MaxPageBytes + 1, 'x');
                                          if (offset == 0) return sink.write(page.data(), page.size());
                                          gone.wait_for(std::chrono::seconds(5));
                                          return false;
                                      });
    });
    server.Get("/followed", [&](const Request&, Response& response) {
        // A promise can be set only once, so this page must be asked for once only.
        followed.set_value();
        response.set_content("hello", "text/plain");
    });
    const HttpResponse response = Fetch({.url = Url("/endless")});
    EXPECT_EQ(response.failure, Failure::None) << response.error << response.status;
    EXPECT_EQ(response.body, "hello");
    // Stops the server while the promise still exists, since the handler for /followed refers to
    // it.
    serving.reset();
}

// The caller is told why the chain of redirects ended there.
TEST_F(HttpTest, ARefusedRedirectSaysWhy) {
    server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    // The server decodes the query, so the Location holds the bare control character: 0x01, a tab,
    // or 0x7F inside a full address.
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {"/redirect?to=/a%01b", "a Location with a control character"},
        {"/redirect?to=/a%09b", "a Location with a control character"},
        {"/redirect?to=" + Url("/a%7Fb"), "a Location with a control character"},
        {"/redirect?to=ftp://127.0.0.1:1/", "an address that is not http or https"},
        {"/loop", "more than 10 times"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        const HttpResponse response = Fetch({.url = Url(path)});
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_NE(response.error.find(why), std::string::npos) << response.error;
    }
}

TEST_F(HttpTest, ARedirectNeverLeavesTlsAndNeverLeavesTheWeb) {
    // No network is used: a hop is made from an address and asked where a redirect leads. An empty
    // next means refused. An origin is scheme, host and port, where the case of the host doesn't
    // matter and a missing port counts as 443 or 80. Going from http to https is allowed but is a
    // new origin, so the own headers stay behind.
    const struct {
        std::string from;
        int status;
        std::string to;
        std::string next;
    } cases[] = {
        {"https://a.example/x", 302, "http://a.example/y", ""},
        {"https://a.example/x", 307, "http://a.example:443/y", ""},
        {"https://a.example/x", 302, "file:///etc/passwd", ""},
        {"http://a.example/x", 302, "data:text/plain,hello", ""},
        {"http://a.example/x", 302, "http://", ""},
        {"https://a.example/x", 302, "https://A.EXAMPLE:443/y", "https://A.EXAMPLE:443/y with own headers"},
        {"http://a.example/x", 301, "http://a.example:80/y", "http://a.example:80/y with own headers"},
        {"https://a.example/x", 302, "https://cdn.example/y", "https://cdn.example/y"},
        {"http://a.example/x", 302, "https://a.example/y", "https://a.example/y"},
        {"http://a.example/x", 302, "http://a.example:8080/y", "http://a.example:8080/y"},
    };
    for (const auto& [from, status, to, next] : cases) {
        SCOPED_TRACE(from + " " + to);
        const HttpHop::Next redirected = HttpHop({.url = from}).Redirected(status, to);
        EXPECT_EQ(
            redirected.hop ? redirected.hop->url + (redirected.hop->withOwnHeaders ? " with own headers" : "") : "",
            next);
        // There is either a next hop or a reason why not, never both and never neither.
        EXPECT_EQ(redirected.refusal.empty(), redirected.hop.has_value());
    }
}

TEST_F(HttpTest, DownloadReplacesTheFile) {
    const auto file = folder.Path() / "download";
    for (const char* path : {"/text", "/redirect?to=/text"}) {
        SCOPED_TRACE(path);
        // The old content is longer than the new one, so a file that was written over without
        // being cut would show a leftover tail.
        WriteFileAtomically(file, "something longer");
        const HttpTransfer transfer({.url = Url(path), .downloadTo = file});
        ASSERT_TRUE(runtime->AdvanceUntil([&] { return transfer.IsDone(); }));
        // On the second path this also shows that the redirect's own page has not ended up in the
        // file.
        EXPECT_EQ(ReadFile(file), "hello");
        EXPECT_EQ(transfer.Response().body, "");
        EXPECT_EQ(transfer.Response().contentLength, 5);
        EXPECT_EQ(transfer.Progress(), 1);
    }
}

TEST_F(HttpTest, LoopbackIgnoresTheProxyAndOfflineReachesNothing) {
    // Nothing is expected to answer on port 1, so the fetch succeeds only if the proxy is passed
    // over. The variable holds for the whole process and is taken away again even if the check
    // fails.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_TRUE(Fetch({.url = Url("/text")}).IsSuccess());
    unsetenv("http_proxy");

    Http::SetOffline(true);
    EXPECT_EQ(Fetch({.url = Url("/text")}).failure, Failure::Network);
}

TEST_F(HttpTest, RepliesComeOnAWorkerInTheOrderOfTheirRequests) {
    std::latch secondAnswered(1);
    // The first reply is held back until the second has been answered, so the replies are ready in
    // the wrong order and have to be put right before the callbacks run.
    server.Get("/first", [&](const Request&, Response&) { secondAnswered.wait(); });
    server.set_logger([&](const Request& request, const Response&) {
        if (request.path == "/second") secondAnswered.count_down();
    });
    std::vector<std::string> order;
    for (const std::string path : {"/first", "/second"}) {
        // The id is taken here, on the main thread, when the callback is made, and compared later
        // on the thread that runs it.
        Http::Send({.url = Url(path)}, [&, path, main = std::this_thread::get_id()](const HttpResponse&) {
            EXPECT_NE(std::this_thread::get_id(), main);
            order.push_back(path);
        });
    }
    Advance(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"/first", "/second"}));
    // The logger and the handler refer to the latch above, so the server has to stop first.
    serving.reset();
}

TEST_F(HttpTest, AStalledRequestTimesOutInVirtualTimeAndHoldsUpNoOther) {
    const HttpTransfer stalled({.url = Url("/stall"), .timeOutSeconds = 20});
    EXPECT_TRUE(Fetch({.url = Url("/text")}).IsSuccess());
    ASSERT_TRUE(runtime->AdvanceUntil([&] { return stalled.IsDone(); }));
    EXPECT_EQ(stalled.Response().failure, Failure::TimedOut);
    // Virtual time went straight to the time-out; the quick request in between took next to none
    // of it.
    EXPECT_NEAR(Time::Unscaled(), 20, 0.1);

    // The server is still stalling. Time must stand still for the next request all the same.
    EXPECT_TRUE(Fetch({.url = Url("/text"), .timeOutSeconds = 1}).IsSuccess());
}

TEST_F(HttpTest, CancelEndsTheTransfer) {
    HttpTransfer transfer({.url = Url("/stall")});
    // Gives the request time to be under way, so that the cancel meets a running transfer and not
    // one still to be started.
    Advance(1);
    transfer.Cancel();
    Advance(0.1);
    EXPECT_EQ(transfer.Response().failure, Failure::Cancelled);
}

TEST_F(HttpTest, OnTheRealClockARequestTimesOut) {
    UseRealClock();
    std::promise<Failure> outcome;
    Http::Send({.url = Url("/stall"), .timeOutSeconds = 0.01},
               [&](const HttpResponse& response) { outcome.set_value(response.failure); });
    // Waits without running a frame, so the reply must come without the main loop's help.
    EXPECT_EQ(outcome.get_future().get(), Failure::TimedOut);
    // The callback refers to the promise, so the runtime goes while the promise is still there.
    runtime.reset();
}

// Each leg of this chain is quick, but ten of them are not.
TEST_F(HttpTest, OnTheRealClockTheTimeOutCoversEveryRedirect) {
    UseRealClock();
    server.Get("/slowly", [](const Request&, Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        response.set_redirect("/slowly");
    });
    std::promise<Failure> outcome;
    // With 20 ms a leg, the limit of 10 redirects is reached after about 200 ms. A time-out
    // counted afresh for each leg would never strike, and the failure would be Network.
    Http::Send({.url = Url("/slowly"), .timeOutSeconds = 0.1},
               [&](const HttpResponse& response) { outcome.set_value(response.failure); });
    EXPECT_EQ(outcome.get_future().get(), Failure::TimedOut);
    runtime.reset();
}

TEST_F(HttpTest, QuittingDoesNotWaitForARequestInFlight) {
    UseRealClock();
    // The time-out is far too long to end the request, and a callback of any kind counts as a
    // failure.
    Http::Send({.url = Url("/stall"), .timeOutSeconds = 1e6}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request must have reached the server, or quitting would not meet one in flight.
    arrived.wait();
    runtime.reset();
}

/// A certificate for 127.0.0.1 that nobody vouches for.
struct SelfSigned {
    // Valid from a minute ago for an hour to come. Subject and issuer are the same name, which
    // makes it self-signed. The signature comes last because it covers all the fields set before
    // it.
    SelfSigned() {
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    // Declared before the server, so that key and certificate outlive it.
    const SelfSigned pair;
    httplib::SSLServer secure(pair.certificate.get(), pair.key.get());
    ASSERT_TRUE(secure.is_valid());
    const Serving selfSigned(secure);

    const HttpResponse response = Fetch({.url = "https://127.0.0.1:" + std::to_string(selfSigned.port)});
    // No status, because the connection ended before any HTTP was spoken.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

// The handshake breaks off before the certificate is looked at, so the untrusted one does no harm here.
TEST_F(HttpTest, AServerThatSpeaksNothingNewerThanTls11IsRefused) {
    const SelfSigned pair;
    httplib::SSLServer old([&](SSL_CTX& context) {
        // OpenSSL offers TLS 1.1 only at security level 0; at a higher level this server could not
        // speak it and the handshake would fail for another reason.
        SSL_CTX_set_security_level(&context, 0);
        return SSL_CTX_set_max_proto_version(&context, TLS1_1_VERSION) &&
               SSL_CTX_use_certificate(&context, pair.certificate.get()) &&
               SSL_CTX_use_PrivateKey(&context, pair.key.get());
    });
    ASSERT_TRUE(old.is_valid());
    // Hides the fixture's member of the same name, which stays empty here because Url is not
    // called.
    const Serving serving(old);

    const HttpResponse response = Fetch({.url = "https://127.0.0.1:" + std::to_string(serving.port)});
    EXPECT_EQ(response.failure, Failure::Network);
    // The error must not speak of the certificate, or the refusal would have come from the wrong
    // check.
    EXPECT_EQ(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
}  // namespace host
