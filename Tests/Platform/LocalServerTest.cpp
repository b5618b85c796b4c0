#include <fstream>
#include <future>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Host/Base/Gzip.h"
#include "Host/Base/Md5.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "Platform/Server/ActivityService.h"
#include "Platform/Server/FeedbackService.h"
#include "Platform/Server/PeerStream.h"
#include "Platform/ServiceData.h"
#include "Tests/MainGame/Online/OnlineTest.h"
#include "Tests/Support/HangGuard.h"

namespace platform {
namespace {

using host::HttpBody;
using host::Md5Hex;
using sumlace::GameConfig::MD5_Key;
using namespace std::chrono_literals;

// However long the server takes, a test that waits for it gives up after this, so that a regression fails soon.
constexpr auto PatienceForTheServer = 5s;

int PortOf(const std::string& root) {
    return std::stoi(root.substr(root.rfind(':') + 1));
}

/// A client on a socket of its own, which it closes.
class Peer {
public:
    /// A small receive buffer makes a peer that reads nothing hold up the server's writes sooner.
    explicit Peer(int port, int receiveBuffer = 0) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const timeval limit{.tv_sec = PatienceForTheServer.count(), .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        _connected = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    Peer(Peer&& other) noexcept : _socket(std::exchange(other._socket, -1)), _connected(other._connected) {}
    Peer& operator=(Peer&&) = delete;
    ~Peer() {
        if (_socket >= 0) close(_socket);
    }

    /// Without waiting: a few bytes always fit. False once the server has hung up.
    bool Send(std::string_view bytes) {
        return _connected &&
               send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(bytes);
    }
    /// Says that the request is all there is, so that a server that would read on finds the end at once.
    void EndRequest() { shutdown(_socket, SHUT_WR); }
    /// All that comes until the server hangs up, or until the server's patience passes without a byte.
    std::string ReadToEnd() {
        std::string reply;
        std::array<char, 64 << 10> chunk;
        for (ssize_t got; (got = recv(_socket, chunk.data(), chunk.size(), 0)) > 0;) reply.append(chunk.data(), got);
        return reply;
    }
    /// What comes next, once something does or the server's patience has passed.
    std::string ReadSome() {
        std::array<char, 4096> chunk;
        const ssize_t got = recv(_socket, chunk.data(), chunk.size(), 0);
        return got > 0 ? std::string(chunk.data(), static_cast<size_t>(got)) : "";
    }
    /// Takes a little of what has come, without waiting; true once the server has hung up.
    bool HungUp() {
        std::array<char, 4096> chunk;
        const ssize_t got = recv(_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (got > 0) received += static_cast<size_t>(got);
        return !_connected || got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    size_t received = 0;  ///< By HungUp.

private:
    int _socket;
    bool _connected = false;
};

/// The status line of a request written by hand, such as one of HTTP/1.0 that names no host.
std::string StatusLineOf(int port, const std::string& request) {
    Peer peer(port);
    const std::string reply = peer.Send(request) ? peer.ReadToEnd() : "";
    return reply.substr(0, reply.find("\r\n"));
}

/// The status of the reply to a request that ends where it is cut off, 0 for none.
int StatusOf(Peer& peer, std::string_view request) {
    if (!peer.Send(request)) return 0;
    peer.EndRequest();
    const std::string reply = peer.ReadToEnd();
    return reply.starts_with("HTTP/1.1 ") ? host::ParseNumber<int>(reply.substr(9, 3)).value_or(0) : 0;
}

/// A request line and the Host of the server on that port, followed by `rest`: more headers, the blank line, a body.
std::string RequestTo(int port, std::string_view line, std::string_view rest) {
    return fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}", line, port, rest);
}

/// A server whose "/large" answers `large` and whose other paths answer nothing, with that allowance a connection.
std::unique_ptr<HttpListener> ServingLarge(const std::string& large, std::chrono::milliseconds allowance) {
    return std::make_unique<HttpListener>(
        0,
        [&large](const ServerRequest& request) { return ServerReply{.body = request.path == "/large" ? large : ""}; },
        ConnectionLimits{.allowance = allowance});
}

size_t EntriesOf(const std::filesystem::path& folder) {
    std::error_code none;
    const auto entries = std::filesystem::directory_iterator(folder, none);
    return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

class LocalServerTest : public sumlace::OnlineTest {
protected:
    // The virtual clock stands still for as long as the server owes an answer, even to a cancelled request, so a
    // server that regresses would hang the test for minutes: it ends instead.
    host::HttpResponse Fetch(host::HttpRequest request) {
        const std::string url = request.url;
        const host::HttpTransfer transfer(std::move(request));
        {
            const host::HangGuard bound(url.c_str(), static_cast<unsigned>(PatienceForTheServer.count()));
            runtime->AdvanceUntil([&] { return transfer.IsDone(); });
        }
        return transfer.Response();
    }
    host::HttpResponse Post(const std::string& path, HttpBody body, host::HttpFields headers = {}) {
        return Fetch({host::HttpMethod::Post, Url(path), std::move(headers), std::move(body)});
    }
    static host::Json JsonOf(const host::HttpResponse& response) { return host::ParseJson(response.body).value(); }

    host::HttpResponse AskForUploadToken(const std::string& key) {
        return Post("/api/v1/token",
                    HttpBody::Form({{"uid", "u"}, {"signature", Md5Hex("u" + key + "p")}, {"pkg", "p"}}));
    }
    static HttpBody UploadBody(const std::string& token, const std::string& salt, const std::string& bytes) {
        return HttpBody::Multipart({{"file", bytes, "../../x.html"}, {"token", token}, {"md5", Md5Hex(token + salt)}});
    }
    host::HttpResponse Upload(const std::string& token, const std::string& salt, const std::string& bytes = "<b>",
                              host::HttpFields headers = {}) {
        return Post("/api/v1/uploadFeedBackFile", UploadBody(token, salt, bytes), std::move(headers));
    }
    std::string UploadToken() { return JsonOf(AskForUploadToken(sumlace::GameConfig::SigningKey()))["data"]["token"]; }
    /// The headers of a new session, as a client writes them.
    std::string SessionHeaders() {
        const HttpBody registration = HttpBody::Form({{"package_name", "p"}});
        const std::string token =
            JsonOf(Post("/api/user/register", registration, {{"X-CLIENT", "android/1"}}))["token"];
        return fmt::format("X-CLIENT: android/1\r\nX-KVX-SESSION-TOKEN: {}\r\n", token);
    }
    host::HttpResponse SendFeedback(const std::string& content) {
        const host::Json body = {{"time", 5}, {"content", content}, {"signature", Md5Hex("5" + MD5_Key())}};
        return Post("/api/v2/feedbackinsert", HttpBody::JsonText(host::DumpJson(body)));
    }
    static size_t StoredFiles() { return EntriesOf(FeedbackService::Folder()); }
};

TEST_F(LocalServerTest, OnlyItsOwnSessionTokensAreAccepted) {
    const HttpBody registration = HttpBody::Form({{"package_name", "p"}});
    EXPECT_EQ(Post("/api/user/register", registration).status, 403);
    const std::string token = JsonOf(Post("/api/user/register", registration, {{"X-CLIENT", "android/1"}}))["token"];
    const std::string uploadToken = JsonOf(AskForUploadToken(sumlace::GameConfig::SigningKey()))["data"]["token"];

    const std::pair<std::string, int> cases[] = {{token, 200}, {"", 403}, {"1" + token, 403}, {uploadToken, 403}};
    for (const auto& [sent, status] : cases) {
        const host::HttpFields session = {{"X-CLIENT", "android/1"}, {"X-KVX-SESSION-TOKEN", sent}};
        EXPECT_EQ(Fetch({.url = Url("/api/activity"), .headers = session}).status, status);
        EXPECT_EQ(Post("/api/user/extInfo", HttpBody::JsonText("{}"), session).status, status);
        EXPECT_EQ(Post("/api/event", HttpBody::JsonText(R"({"events":[]})"), session).status, status);
        EXPECT_EQ(Post("/api/event", HttpBody::JsonText("[["), session).status, status == 200 ? 400 : 403);
    }
}

TEST_F(LocalServerTest, FeedbackNeedsTheRightSignaturesAndNamesNoFile) {
    EXPECT_EQ(AskForUploadToken("wrong key").status, 403);
    const std::string token = JsonOf(AskForUploadToken(sumlace::GameConfig::SigningKey()))["data"]["token"];
    EXPECT_EQ(Upload(token, "wrong salt").status, 403);

    const std::string url = JsonOf(Upload(token, MD5_Key()))["data"]["url"];
    EXPECT_TRUE(url.ends_with(".bin"));
    EXPECT_EQ(Fetch({.url = url}).body, "<b>");
    EXPECT_EQ(Fetch({.url = Url("/attachments/..%2Fsecret")}).status, 404);
    Advance(25 * 60 * 60);
    EXPECT_EQ(Upload(token, MD5_Key()).status, 403);

    for (const auto& [signedTime, status] : {std::pair{"5", 200}, {"6", 403}}) {
        const host::Json body = {{"time", 5}, {"signature", Md5Hex(signedTime + MD5_Key())}};
        EXPECT_EQ(Post("/api/v2/feedbackinsert", HttpBody::JsonText(host::DumpJson(body))).status, status);
    }
}

TEST_F(LocalServerTest, ItServesOnlyTheRootsLeftEmptyAndItsPagesSaySo) {
    using namespace sumlace::GameConfig;
    for (const std::string& address : {URL_PRODUCT_ROOT(), URL_TEST_ROOT(), FeedbackRoot(), FileRoot(),
                                       AttributionRoot(), URL_Store(), URL_Privacy(), URL_Terms()}) {
        EXPECT_TRUE(address.starts_with(Server().Root() + '/') || address == Server().Root()) << address;
    }
    for (const std::string& page : {URL_Privacy(), URL_Terms(), URL_Store()}) {
        const host::HttpResponse response = Fetch({.url = page});
        EXPECT_EQ(response.status, 200) << page;
        EXPECT_EQ(response.body.find("{{"), std::string::npos);
    }
    EXPECT_NE(Fetch({.url = URL_Privacy()}).body.find("Nothing leaves this computer"), std::string::npos);

    options.settingsFile = folder.Path() / "settings.toml";
    host::WriteFileAtomically(options.settingsFile, "[services]\nfeedback_root = \"https://feedback.example.com/\"");
    Restart();
    EXPECT_EQ(FEEDBACK_URL(), "https://feedback.example.com/api/v2/feedbackinsert");
    EXPECT_EQ(MAIN_URL(), Url("/"));
    const std::string privacy = Fetch({.url = URL_Privacy()}).body;
    EXPECT_EQ(privacy.find("Nothing leaves this computer"), std::string::npos);
    EXPECT_NE(privacy.find("feedback.example.com"), std::string::npos);
}

// A page in a browser can reach the port through a name of its own that it has pointed at 127.0.0.1.
TEST_F(LocalServerTest, OnlyRequestsAddressedToItsLoopbackNameAndPortAreAnswered) {
    const int port = PortOf(Server().Root());
    const std::string token = UploadToken();
    const std::string picture = JsonOf(Upload(token, MD5_Key()))["data"]["url"];
    const std::pair<std::string, int> cases[] = {
        {fmt::format("127.0.0.1:{}", port), 200},
        {fmt::format("LocalHost:{}", port), 200},
        {fmt::format("[::1]:{}", port), 200},
        {fmt::format("sumlace.attacker.example:{}", port), 421},
        {fmt::format("localhost.attacker.example:{}", port), 421},
        {fmt::format("127.0.0.1:{}", port + 1), 421},
        {fmt::format("127.0.0.1:{}0", port), 421},
        {"127.0.0.1", 421},
        {"", 421},
    };
    size_t stored = StoredFiles();
    for (const auto& [name, status] : cases) {
        const host::HttpFields addressed = {{"Host", name}};
        const HttpBody registration = HttpBody::Form({{"package_name", "p"}});
        EXPECT_EQ(Post("/api/user/register", registration, {{"Host", name}, {"X-CLIENT", "android/1"}}).status, status)
            << name;
        EXPECT_EQ(Fetch({.url = picture, .headers = addressed}).status, status) << name;
        EXPECT_EQ(Upload(token, MD5_Key(), "<b>", addressed).status, status) << name;
        stored += status == 200;
        EXPECT_EQ(StoredFiles(), stored) << name;
    }
    EXPECT_EQ(Requests("/api/user/register").size(), 3u);
    EXPECT_NE(Fetch({.url = picture, .headers = {{"Host", "a.example"}}}).body.find(fmt::format("127.0.0.1:{}", port)),
              std::string::npos);

    const std::string get = "GET /store.html HTTP/1.0\r\n";
    EXPECT_EQ(StatusLineOf(port, get + "\r\n"), "HTTP/1.1 421 Misdirected Request");
    EXPECT_EQ(StatusLineOf(port, get + fmt::format("Host: 127.0.0.1:{}\r\n\r\n", port)), "HTTP/1.1 200 OK");
    EXPECT_EQ(StatusLineOf(port, get + fmt::format("Host: 127.0.0.1:{}\r\nHost: a.example\r\n\r\n", port)),
              "HTTP/1.1 421 Misdirected Request");
}

// A page of another site can still send a text to 127.0.0.1 itself, and a body of no stated length would be read
// whole before its size could be told.
TEST_F(LocalServerTest, NoPageOfAnotherSiteAndNoBodyOfUntoldSizeIsTaken) {
    const int port = PortOf(Server().Root());
    const std::string feedback =
        host::DumpJson(host::Json{{"time", 5}, {"content", "c"}, {"signature", Md5Hex("5" + MD5_Key())}});
    const auto request = [port](const std::string& headers, const std::string& body) {
        return fmt::format(
            "POST /api/v2/feedbackinsert HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: text/plain\r\n{}\r\n{}", port,
            headers, body);
    };
    const auto sized = [&](const std::string& headers, const std::string& body) {
        return request(fmt::format("{}Content-Length: {}\r\n", headers, body.size()), body);
    };
    const std::pair<std::string, std::string> cases[] = {
        {sized("", feedback), "HTTP/1.1 200 OK"},
        {sized(fmt::format("Origin: http://127.0.0.1:{}\r\n", port), feedback), "HTTP/1.1 200 OK"},
        {sized("Origin: http://attacker.example\r\n", feedback), "HTTP/1.1 403 Forbidden"},
        {sized("Origin: null\r\n", feedback), "HTTP/1.1 403 Forbidden"},
        {request("Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", feedback.size(), feedback)),
         "HTTP/1.1 411 Length Required"},
        {sized("Content-Encoding: gzip\r\n", host::Gzip(feedback)), "HTTP/1.1 411 Length Required"},
    };
    size_t stored = StoredFiles();
    for (const auto& [sent, status] : cases) {
        EXPECT_EQ(StatusLineOf(port, sent), status) << sent;
        stored += status.ends_with("OK");
        EXPECT_EQ(StoredFiles(), stored) << sent;
    }
}

TEST_F(LocalServerTest, APictureOrFeedbackOverItsLimitIsRefusedAndNothingOfItIsKept) {
    const std::string token = UploadToken();
    EXPECT_EQ(Upload(token, MD5_Key(), std::string(5 << 20, 'x')).status, 200) << "the largest that the game sends";
    host::Settings::Override("services.local_picture_limit_kb", int64_t{1});
    host::Settings::Override("services.local_feedback_limit_kb", int64_t{1});
    const size_t stored = StoredFiles();

    EXPECT_EQ(Upload(token, MD5_Key(), std::string(1025, 'x')).status, 413);
    EXPECT_EQ(SendFeedback(std::string(1024, 'x')).status, 413);
    EXPECT_EQ(StoredFiles(), stored);
    EXPECT_EQ(Upload(token, MD5_Key(), std::string(1024, 'x')).status, 200);
    EXPECT_EQ(SendFeedback("short").status, 200);
    EXPECT_EQ(StoredFiles(), stored + 2);
}

// Each item fits its own limit, so one local program could otherwise fill the disk, and requests that race each other
// must not pass the total together.
TEST_F(LocalServerTest, AllThatIsKeptStaysWithinItsTotalAndWhatIsRefusedIsNotKept) {
    host::Settings::Override("services.local_total_limit_mb", int64_t{1});
    const std::string token = UploadToken();
    const std::string quarter(256 << 10, 'x');
    std::list<host::HttpTransfer> uploads;
    for (int i = 0; i < 8; ++i) {
        uploads.emplace_back(host::HttpRequest{
            host::HttpMethod::Post, Url("/api/v1/uploadFeedBackFile"), {}, UploadBody(token, MD5_Key(), quarter)});
    }
    runtime->AdvanceUntil([&] { return std::ranges::all_of(uploads, &host::HttpTransfer::IsDone); });
    std::map<int, int> statuses;
    for (const host::HttpTransfer& upload : uploads) ++statuses[upload.Response().status];
    EXPECT_EQ(statuses, (std::map<int, int>{{200, 4}, {507, 4}}));
    EXPECT_EQ(StoredFiles(), 4u);

    const host::HttpResponse full = SendFeedback("no room");
    EXPECT_EQ(full.status, 507);
    EXPECT_EQ(full.body, "This server keeps no more than 1 MB of feedback and pictures, and it is full\n");
    EXPECT_EQ(StoredFiles(), 4u);

    // The player makes room; the smallest file takes a whole block, and a file may fill the total exactly.
    std::filesystem::remove(std::filesystem::directory_iterator(FeedbackService::Folder())->path());
    EXPECT_EQ(SendFeedback("room again").status, 200);
    EXPECT_EQ(Upload(token, MD5_Key(), std::string(252 << 10, 'x')).status, 200);
    EXPECT_EQ(Upload(token, MD5_Key(), "x").status, 507);
    EXPECT_EQ(StoredFiles(), 5u);

    // What is on disk counts, not what this run has written.
    Restart();
    host::Settings::Override("services.local_total_limit_mb", int64_t{1});
    EXPECT_EQ(SendFeedback("still no room").status, 507);
    host::Settings::Override("services.local_total_limit_mb", int64_t{2});
    EXPECT_EQ(SendFeedback("a larger total").status, 200);
    EXPECT_EQ(StoredFiles(), 6u);
}

// On a small disk, pictures took it to the last block and the next save of the player's progress was lost.
TEST_F(LocalServerTest, NothingIsKeptThatWouldLeaveTheGameTooLittleRoomOnItsDisk) {
    const std::string token = UploadToken();
    const uint64_t freeMb = std::filesystem::space(host::Application::DataFolder()).available >> 20;
    host::Settings::Override("services.local_keep_free_mb", static_cast<int64_t>(freeMb + 1024));
    const size_t stored = StoredFiles();
    const host::HttpResponse picture = Upload(token, MD5_Key());
    EXPECT_EQ(picture.status, 507);
    EXPECT_NE(picture.body.find("free on the disk"), std::string::npos) << picture.body;
    EXPECT_EQ(SendFeedback("no room").status, 507);
    EXPECT_EQ(StoredFiles(), stored);

    host::Settings::Override("services.local_keep_free_mb", int64_t{0});
    EXPECT_EQ(Upload(token, MD5_Key()).status, 200);
    EXPECT_EQ(SendFeedback("room").status, 200);
    EXPECT_EQ(StoredFiles(), stored + 2);
}

// Written again with an indent, 64 KB of nested arrays took 4 MB, and a number may be written out longer than it came.
TEST_F(LocalServerTest, AFeedbackIsKeptNoLargerThanItCame) {
    std::string nested = std::string(60, '[') + '0';
    for (int i = 0; i < 20'000; ++i) nested += ",0";
    nested += std::string(60, ']');
    std::string numbers = "[1e15";
    for (int i = 0; i < 10'000; ++i) numbers += ",1e15";
    numbers += ']';

    for (const std::string& content : {nested, numbers}) {
        std::filesystem::remove_all(FeedbackService::Folder());
        const std::string body =
            fmt::format(R"({{"time":5,"content":{},"signature":"{}"}})", content, Md5Hex("5" + MD5_Key()));
        ASSERT_EQ(Post("/api/v2/feedbackinsert", HttpBody::JsonText(body)).status, 200);
        const std::filesystem::path kept = std::filesystem::directory_iterator(FeedbackService::Folder())->path();
        EXPECT_LE(std::filesystem::file_size(kept), body.size());
        EXPECT_EQ(host::ParseJson(host::ReadFile(kept).value()).value()["content"], host::ParseJson(content));
    }
}

TEST_F(LocalServerTest, APortInUseIsNeverSharedAndTheHostMustNameThePortInUse) {
    const auto answer = [](const ServerRequest&) { return ServerReply{}; };
    const HttpListener first(0, answer);
    const HttpListener second(first.Port(), answer);
    EXPECT_NE(second.Port(), first.Port());
    const std::string url = fmt::format("http://127.0.0.1:{}/", second.Port());
    EXPECT_EQ(Fetch({.url = url}).status, 200);
    EXPECT_EQ(Fetch({.url = url, .headers = {{"Host", fmt::format("127.0.0.1:{}", first.Port())}}}).status, 421);

    // The port that the last run saved is taken, so the game's addresses must name the one that it got instead.
    host::WriteFileAtomically(ServiceData::Folder() / "port", std::to_string(first.Port()));
    Restart();
    EXPECT_NE(PortOf(Server().Root()), first.Port());
    EXPECT_EQ(Fetch({.url = sumlace::GameConfig::URL_Privacy()}).status, 200);
}

// 127.0.0.1 is open to every program of the machine, and any of them may keep its requests coming a byte at a time.
TEST_F(LocalServerTest, ManySlowClientsNeitherStarveTheServerNorHoldUpItsEnd) {
    const size_t threadsBefore = EntriesOf("/proc/self/task");
    const size_t filesBefore = EntriesOf("/proc/self/fd");
    std::optional<HttpListener> listener(
        std::in_place, 0, [](const ServerRequest&) { return ServerReply{}; }, ConnectionLimits{.allowance = 3s});
    const int port = listener->Port();
    const std::string head = RequestTo(port, "GET /", "");

    constexpr size_t SlowClients = 300;
    std::vector<Peer> slow;
    for (size_t i = 0; i < SlowClients; ++i) slow.emplace_back(port).Send(head);
    std::atomic<bool> done = false;
    std::thread trickling([&] {
        for (int round = 0; round < 100 && !done; ++round) {
            for (Peer& peer : slow) peer.Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(200ms);
        }
    });

    // Accepted after all the slow ones.
    EXPECT_EQ(StatusLineOf(port, head + "\r\n"), "HTTP/1.1 200 OK");
    const ConnectionLimits limits;
    EXPECT_LE(EntriesOf("/proc/self/task"), threadsBefore + 1 + static_cast<size_t>(limits.threads));
    EXPECT_LE(EntriesOf("/proc/self/fd"), filesBefore + SlowClients + limits.waiting + limits.queued);
    const auto ending = std::chrono::steady_clock::now();
    listener.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - ending, 2s) << "while the slow clients go on";
    done = true;
    trickling.join();
}

// A deadline for each read would let a peer that sends a byte now and then take as long as it liked.
TEST_F(LocalServerTest, ARequestThatTricklesInOrAReplyTakenSlowlyIsCutOffAtItsDeadline) {
    const std::string large(16 << 20, 'x');
    const auto listener = ServingLarge(large, 1s);
    const int port = listener->Port();
    struct Case {
        const char* name;
        std::string start;
        std::string_view trickle;
    };
    const Case cases[] = {
        {"nothing", "", ""},
        {"a head that never ends", RequestTo(port, "GET /", "X-Slow: "), "x"},
        {"a small body", RequestTo(port, "POST /", "Content-Length: 60000\r\n\r\n"), "x"},
        {"a large body", RequestTo(port, "POST /", "Content-Length: 10000000\r\n\r\n"), "x"},
        {"a reply taken a little at a time", RequestTo(port, "GET /large", "\r\n"), ""},
    };
    std::vector<Peer> peers;
    for (const Case& sent : cases) peers.emplace_back(port, 4096).Send(sent.start);

    std::vector<bool> hungUp(peers.size());
    // Three times the allowance.
    for (int round = 0; round < 60 && std::ranges::count(hungUp, false) > 0; ++round) {
        for (size_t i = 0; i < peers.size(); ++i) {
            hungUp[i] = hungUp[i] || !peers[i].Send(cases[i].trickle) || peers[i].HungUp();
        }
        std::this_thread::sleep_for(50ms);
    }
    for (size_t i = 0; i < peers.size(); ++i) EXPECT_TRUE(hungUp[i]) << cases[i].name;
    EXPECT_GT(peers.back().received, 0u);
    EXPECT_LT(peers.back().received, large.size());
}

// Peers that send a head and hold back its large body, or that ask for a large reply and read none of it, each hold a
// worker for their whole allowance. However many they are, a request that needs no waiting must still be answered.
TEST_F(LocalServerTest, PeersThatHoldBackABodyOrLeaveAReplyUnreadDoNotStarveTheOthers) {
    const std::string large(4 << 20, 'x');
    // Longer than the last request waits for its reply.
    const auto listener = ServingLarge(large, 30s);
    const int port = listener->Port();
    // More of the first than can queue, fewer of the second.
    const std::pair<std::string, int> cases[] = {{RequestTo(port, "POST /", "Content-Length: 10000000\r\n\r\n"), 100},
                                                 {RequestTo(port, "GET /large", "\r\n"), 40}};
    for (const auto& [stalling, count] : cases) {
        std::vector<Peer> peers;
        for (int i = 0; i < count; ++i) peers.emplace_back(port, 4096).Send(stalling);
        EXPECT_EQ(StatusLineOf(port, RequestTo(port, "GET /", "\r\n")), "HTTP/1.1 200 OK") << stalling;
    }
}

// Each range of a request would be a copy of the whole reply: a few kilobytes of them asked for gigabytes of a pack.
TEST_F(LocalServerTest, ARequestForPartsOfAReplyGetsItWholeAndOnce) {
    const std::string body(4096, 'x');
    const HttpListener listener(0, [&](const ServerRequest&) { return ServerReply{.body = body}; });
    std::string ranges = "bytes=0-";
    for (int i = 0; i < 2000; ++i) ranges += ",0-";
    for (const std::string& range : {std::string("bytes=10-19"), ranges}) {
        Peer peer(listener.Port());
        ASSERT_TRUE(peer.Send(RequestTo(listener.Port(), "GET /", fmt::format("Range: {}\r\n\r\n", range))));
        const std::string reply = peer.ReadToEnd();
        EXPECT_EQ(reply.substr(0, reply.find("\r\n")), "HTTP/1.1 200 OK") << range.substr(0, 20);
        EXPECT_TRUE(reply.ends_with("\r\n\r\n" + body)) << range.substr(0, 20) << ": " << reply.size() << " bytes";
    }
}

// A client leaves the default port out of Host, and run as root the game may be given port 80.
TEST(LocalServerHostTest, OnlyTheDefaultPortMayBeLeftOutOfTheHost) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"127.0.0.1:80", 80, true},     {"127.0.0.1", 80, true},
        {"LocalHost", 80, true},        {"[::1]", 80, true},
        {"127.0.0.1:8080", 80, false},  {"127.0.0.1:", 80, false},
        {"sumlace.example", 80, false}, {"127.0.0.1:8080", 8080, true},
        {"127.0.0.1", 8080, false},     {"localhost:80", 8080, false},
    };
    for (const auto& [host, port, own] : cases)
        EXPECT_EQ(HttpListener::IsOwnHost(host, port), own) << host << " " << port;
}

TEST_F(LocalServerTest, AFailingRouteIsA500AndAStalledOneDoesNotHoldUpQuitting) {
    Server().Route("GET", "/broken", [](const ServerRequest&) -> ServerReply { throw std::runtime_error("oops"); });
    EXPECT_EQ(Fetch({.url = Url("/broken")}).status, 500);

    Server().Stall("/slow");
    for (int i = 0; i < 20; ++i) host::Http::Send({.url = Url("/slow")}, {});
    EXPECT_EQ(Fetch({.url = Url("/store.html")}).status, 200);
    EXPECT_EQ(Requests("/slow").size(), 20u);
    Restart();
    EXPECT_EQ(Fetch({.url = Url("/store.html")}).status, 200);
}

// Each pack takes a drawing, and any local program may ask for any month: only the months that a player can be
// offered are built. The list names the month of the moment, and the download may follow it just past midnight.
TEST_F(LocalServerTest, OnlyThePacksOfMonthsWithinAPlayersReachAreServed) {
    struct Case {
        sumlace::DateTime now;
        std::vector<std::pair<std::string, int>> packs;
    };
    const Case cases[] = {
        {{2028, 3, 15, 12},
         {{"202803", 200}, {"202802", 404}, {"202804", 404}, {"202703", 404}, {"197001", 404}, {"210512", 404}}},
        {{2028, 3, 31, 23, 30}, {{"202803", 200}, {"202804", 200}, {"202805", 404}}},
        {{2028, 4, 1, 0, 30}, {{"202803", 200}, {"202804", 200}, {"202802", 404}}},
        {{2028, 12, 31, 12}, {{"202812", 200}, {"202901", 200}, {"202801", 404}}},
    };
    for (const auto& [now, packs] : cases) {
        host::Time::SetUnixTime(sumlace::TimeTool::GetUtcSecond(now));
        for (const auto& [id, status] : packs) {
            const host::HttpResponse response = Fetch({.url = Url("/events/packs/" + id + ".zip")});
            EXPECT_EQ(response.status, status) << id << " on " << now.ToString();
            EXPECT_EQ(response.status == 200, response.body.starts_with("PK")) << id << " on " << now.ToString();
        }
    }
    EXPECT_EQ(Fetch({.url = Url("/events/badges/aurora.png")}).status, 200);
    EXPECT_EQ(Fetch({.url = Url("/events/badges/sunrise.png")}).status, 404);
}

TEST_F(LocalServerTest, AJournalStaysBoundedAndKeepsItsNewestLines) {
    platform::Journal journal("busy");
    for (int i = 0; i < 40; ++i) journal.Write(std::to_string(i), {{"text", std::string(50'000, 'x')}});
    size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(platform::Journal::FileOf("busy").parent_path())) {
        bytes += file.file_size();
    }
    EXPECT_LE(bytes, 2 * platform::Journal::MaxBytes);
    EXPECT_EQ(Journaled("busy", "call", "39").size(), 1u);
}

// Whoever reaches the port can get a session, and a route used to parse any body of up to 32 MB: four at once took
// the game's memory. The request ends where it is cut off, so a server that reads on finds the end, which is a 400.
TEST_F(LocalServerTest, EachRouteRefusesUnreadABodyLargerThanItUsesOrOneWithoutItsSession) {
    const int port = PortOf(Server().Root());
    const std::string session = SessionHeaders();
    struct Case {
        std::string path, headers;
        size_t length;
        int status;
    };
    const Case cases[] = {
        {"/api/event", session, 64 << 10, 400},  // read whole, and no JSON
        {"/api/event", session, (64 << 10) + 1, 413},
        {"/api/event", session, 31 << 20, 413},
        {"/api/event", "X-CLIENT: android/1\r\n", 31 << 20, 403},
        {"/api/user/extInfo", session, 16 << 10, 400},
        {"/api/user/extInfo", session, (16 << 10) + 1, 413},
        {"/api/user/extInfo", "X-CLIENT: android/1\r\nX-KVX-SESSION-TOKEN: 1_2\r\n", 31 << 20, 403},
        {"/api/user/register", "X-CLIENT: android/1\r\n", (16 << 10) + 1, 413},
        {"/packageLog/Instanceallreferrer.php", "", (16 << 10) + 1, 413},
        {"/api/v1/token", "", (4 << 10) + 1, 413},
        {"/api/v2/feedbackinsert", "", 64 << 10, 400},
        {"/api/v2/feedbackinsert", "", (64 << 10) + 1, 413},
        {"/api/v1/uploadFeedBackFile", "", (8 << 20) + (8 << 10) + 1, 413},
        {"/no/route", "", 31 << 20, 404},
    };
    for (const Case& sent : cases) {
        // What the connection gate holds for a worker is sent whole; a larger body not at all.
        const std::string body = sent.length < (60 << 10) ? std::string(sent.length, ' ') : "";
        const std::string head =
            fmt::format("{}Content-Type: application/json\r\nContent-Length: {}\r\n\r\n", sent.headers, sent.length);
        Peer peer(port);
        EXPECT_EQ(StatusOf(peer, RequestTo(port, "POST " + sent.path, head + body)), sent.status)
            << sent.path << " " << sent.length;
    }
}

// The gate used to hold a request whose body it could hold until all of it had come, before any route saw the head, so
// a head refused for its length or its session and sent without its body waited out its allowance for a 408. None of
// these is sent its body, nor ended. A GET route takes no body at all, and a client that waits for leave to send its
// body is refused in place of being told to go on. A request line with runs of blanks is read as the plain one.
TEST_F(LocalServerTest, EveryHeadIsJudgedBeforeItsBodyIsWaitedFor) {
    const int port = PortOf(Server().Root());
    const std::string session = SessionHeaders();
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\nX-CLIENT: android/1\r\n";
    const std::string json = "Content-Type: application/json\r\n";
    const std::string awaits = "Expect: 100-continue\r\n";
    struct Case {
        std::string line, headers;
        size_t length;
        std::string_view reply;
    };
    const Case cases[] = {
        {"POST /api/user/register", form, (16 << 10) + 1, "HTTP/1.1 413"},
        {"GET /api/activity", session, 1, "HTTP/1.1 413"},
        {"GET  /api/activity ", session, 1, "HTTP/1.1 413"},
        {"GET /privacy.html", "", 31 << 20, "HTTP/1.1 413"},
        {"GET /attachments/attachment-0.png", "", 1, "HTTP/1.1 413"},
        {"POST /api/user/extInfo", json, 100, "HTTP/1.1 403"},
        {"POST /api/event", json + awaits, 100, "HTTP/1.1 403"},
        {"POST /api/event", session + json + awaits, (64 << 10) + 1, "HTTP/1.1 413"},
        {"POST /api/v1/uploadFeedBackFile", awaits, (8 << 20) + (8 << 10) + 1, "HTTP/1.1 413"},
        {"POST /api/event", session + json + awaits, 100, "HTTP/1.1 100 Continue\r\n\r\n"},
        {"POST /api/v1/uploadFeedBackFile", awaits, 8 << 20, "HTTP/1.1 100 Continue\r\n\r\n"},
    };
    for (const Case& sent : cases) {
        Peer peer(port);
        ASSERT_TRUE(peer.Send(
            RequestTo(port, sent.line, fmt::format("{}Content-Length: {}\r\n\r\n", sent.headers, sent.length))));
        const std::string reply = peer.ReadSome();
        EXPECT_TRUE(reply.starts_with(sent.reply)) << sent.line << " " << sent.length << ": " << reply;
    }
}

// A client may ask for the head of a page alone, and it used to be told that there was no such page.
TEST_F(LocalServerTest, AHeadIsAnsweredAsItsGetWithoutTheBody) {
    const int port = PortOf(Server().Root());
    const std::string picture = JsonOf(Upload(UploadToken(), MD5_Key(), "<b>"))["data"]["url"];
    const std::pair<std::string, std::string> cases[] = {
        {"/privacy.html", fmt::format("200 OK\r\n{}", Fetch({.url = Url("/privacy.html")}).body.size())},
        {picture.substr(Server().Root().size()), "200 OK\r\n3"},
        {"/no/route", "404 Not Found\r\n"},
    };
    for (const auto& [path, expected] : cases) {
        Peer peer(port);
        ASSERT_TRUE(peer.Send(RequestTo(port, "HEAD " + path, "\r\n")));
        const std::string reply = peer.ReadToEnd();
        const auto [status, length] =
            std::pair(expected.substr(0, expected.find("\r\n")), expected.substr(expected.find("\r\n") + 2));
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + status)) << path << ": " << reply;
        if (!length.empty()) {
            EXPECT_NE(reply.find("Content-Length: " + length + "\r\n"), std::string::npos) << reply;
        }
        EXPECT_TRUE(reply.ends_with("\r\n\r\n")) << path << ": " << reply;
    }
}

// Every head is judged by its route as it arrives, whatever word it begins with. Looking a method up used to add it to
// the routes for good, so a program that sent made-up methods grew the game by each one: 120 MB in a second.
TEST_F(LocalServerTest, AHeadOfAMadeUpMethodLeavesNothingBehind) {
    const int port = PortOf(Server().Root());
    const size_t methods = Server().RoutedMethods();
    for (const std::string_view method : {"BREW", "get", "HEADS", "POST\t"}) {
        for (const std::string_view path : {"/privacy.html", "/api/activity", "/attachments/attachment-0.png"}) {
            const std::string status = StatusLineOf(port, RequestTo(port, fmt::format("{} {}", method, path), "\r\n"));
            EXPECT_TRUE(status.starts_with("HTTP/1.1 4")) << method << " " << path << ": " << status;
        }
    }
    EXPECT_EQ(Server().RoutedMethods(), methods);
}

// Clients that each sent an upload's head, were told to send its body and sent nothing held the workers that wait for
// peers and then their queue, and every real upload was refused. Such a head now holds no worker, and soon no place.
TEST_F(LocalServerTest, UploadHeadsThatAreToldToSendAndSendNothingLockNoUploadOut) {
    const int port = PortOf(Server().Root());
    const std::string token = UploadToken();
    const std::string head = RequestTo(port, "POST /api/v1/uploadFeedBackFile",
                                       "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: "
                                       "8388608\r\nExpect: 100-continue\r\n\r\n");
    std::vector<Peer> idle;
    for (int i = 0; i < 100; ++i) idle.emplace_back(port).Send(head);
    const size_t stored = StoredFiles();
    EXPECT_EQ(Upload(token, MD5_Key(), std::string(1 << 20, 'x')).status, 200);
    EXPECT_EQ(StoredFiles(), stored + 1);
    // Each would otherwise wait out the server's patience.
    for (Peer& peer : idle) {
        const std::string reply = peer.ReadToEnd();
        if (!reply.starts_with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 408")) {
            ADD_FAILURE() << "an idle head got " << reply;
            break;
        }
    }
}

// Each request for a kept picture used to read its whole file and copy it three times over: a few local clients asking
// for one again and again took hundreds of megabytes. Now the file is read a piece at a time as the reply goes out, so
// a part of it that changes after the reply has begun, and before the peer has taken it, goes out changed.
TEST_F(LocalServerTest, AKeptPictureIsReadFromItsFileAsItsReplyGoesOut) {
    const int port = PortOf(Server().Root());
    const std::string picture(8 << 20, 'p');
    const std::string url = JsonOf(Upload(UploadToken(), MD5_Key(), picture))["data"]["url"];
    Peer peer(port, 4096);
    ASSERT_TRUE(peer.Send(RequestTo(port, "GET " + url.substr(Server().Root().size()), "\r\n")));
    std::string reply = peer.ReadSome();
    ASSERT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    // Far more than the few megabytes that the sockets' buffers hold.
    const std::string tail(2 << 20, 'q');
    {
        std::fstream file(FeedbackService::Folder() / url.substr(url.rfind('/') + 1),
                          std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(picture.size() - tail.size()));
        ASSERT_TRUE(file << tail << std::flush);
    }
    reply += peer.ReadToEnd();
    EXPECT_EQ(reply.size() - std::min(reply.size(), reply.find("\r\n\r\n") + 4), picture.size());
    EXPECT_TRUE(reply.ends_with(tail));
}

// The list names each pack's size, the game downloads the pack right after, and several may ask for it at once: each
// pack takes a drawing, made once for all of them.
TEST_F(LocalServerTest, APackIsBuiltOnceForItsListItsDownloadAndRequestsAtOnce) {
    const int port = PortOf(Server().Root());
    host::Time::SetUnixTime(sumlace::TimeTool::GetUtcSecond({2031, 5, 10, 12}));
    const std::string session = SessionHeaders();
    const size_t before = ActivityService::PackBuilds();
    Peer listing(port);
    ASSERT_TRUE(listing.Send(RequestTo(port, "GET /api/activity", session + "\r\n")));
    const std::string list = listing.ReadToEnd();
    const host::Json activity = host::ParseJson(list.substr(list.find("\r\n\r\n") + 4)).value()["activities"][0];
    const std::string resource = activity["resource"];
    const size_t size = activity["size"];
    EXPECT_EQ(Fetch({.url = resource}).body.size(), size);
    std::vector<Peer> atOnce;
    for (int i = 0; i < 8; ++i) {
        atOnce.emplace_back(port).Send(RequestTo(port, "GET " + resource.substr(Server().Root().size()), "\r\n"));
    }
    for (Peer& peer : atOnce) {
        const std::string reply = peer.ReadToEnd();
        EXPECT_EQ(reply.size() - std::min(reply.size(), reply.find("\r\n\r\n") + 4), size);
    }
    EXPECT_EQ(ActivityService::PackBuilds(), before + 1);
}

// The game sends a picture, its token and a digest. A part of another name or a second one used to be read and kept
// with the rest, a thousand parts of them.
TEST_F(LocalServerTest, AnUploadOfOtherPartsThanTheGamesIsRefusedAsTheyCome) {
    const std::string token = UploadToken();
    const HttpBody::Part file = {"file", "<b>", "x.png"};
    const HttpBody::Part tokenPart = {"token", token};
    const HttpBody::Part md5 = {"md5", Md5Hex(token + MD5_Key())};
    const std::pair<std::vector<HttpBody::Part>, int> cases[] = {
        {{file, tokenPart, md5}, 200},
        {{file, {"other", "x"}, tokenPart, md5}, 400},
        {{file, file, tokenPart, md5}, 400},
        {{file, {"token", std::string(2 << 10, 'x')}, md5}, 413},
    };
    size_t stored = StoredFiles();
    for (const auto& [parts, status] : cases) {
        EXPECT_EQ(Post("/api/v1/uploadFeedBackFile", HttpBody::Multipart(parts)).status, status) << parts.size();
        stored += status == 200;
        EXPECT_EQ(StoredFiles(), stored);
    }
}

// Each of these used to hold a worker for the whole allowance, or get no answer at all.
TEST(ConnectionGateTest, WhatTheGateCanNotReadOrHasNoRoomOrTimeForIsRefusedAtOnce) {
    struct Case {
        const char* name;
        ConnectionLimits limits;
        std::vector<std::string> heads;  ///< Each from a peer of its own; the first one's status counts.
        int status;
    };
    const auto post = [](std::string_view length) { return fmt::format("POST / HTTP/1.1\r\n{}\r\n\r\n", length); };
    const ConnectionLimits usual{.allowance = 1s};
    const Case cases[] = {
        {"a negative length", usual, {post("Content-Length: -1")}, 400},
        {"a length of 2^64", usual, {post("Content-Length: 18446744073709551616")}, 400},
        {"a length of 2^64 - 1", usual, {post("Content-Length: 18446744073709551615")}, 400},
        {"a blank before the colon", usual, {post("Content-Length : 5")}, 400},
        {"two lengths", usual, {post("Content-Length: 0\r\nContent-Length: 5")}, 400},
        {"a head too large to hold",
         {.heldBytes = 4 << 10, .allowance = 3s},
         {"GET / HTTP/1.1\r\nX: " + std::string(8 << 10, 'x')},
         431},
        {"a head that never ends", {.allowance = 200ms}, {"GET / HTTP/1.1\r\n"}, 408},
        {"more waiting than there is room for",
         {.waiting = 1, .allowance = 3s},
         {"GET / HTTP/1.1\r\n", "GET / HTTP/1.1\r\n"},
         503},
    };
    for (const Case& sent : cases) {
        const HttpListener listener(
            0, [](const ServerRequest&) { return ServerReply{}; }, sent.limits);
        // Each head as the listener would take it, once the gate has let it through.
        const std::string host = fmt::format("\r\nHost: 127.0.0.1:{}", listener.Port());
        std::vector<Peer> peers;
        for (std::string head : sent.heads) {
            peers.emplace_back(listener.Port()).Send(head.insert(head.find("\r\n"), host));
            // The gate takes them in turn.
            std::this_thread::sleep_for(20ms);
        }
        const std::string reply = peers.front().ReadToEnd();
        EXPECT_EQ(reply.substr(0, 12), fmt::format("HTTP/1.1 {}", sent.status)) << sent.name;
    }
}

// Such a client sends nothing more until it is told to, and a small body used to be waited for at the gate until the
// allowance ran out.
TEST(ConnectionGateTest, AClientThatWaitsToBeToldToSendItsBodyIsToldAtOnce) {
    const HttpListener listener(
        0, [](const ServerRequest& request) { return ServerReply{.body = request.body}; },
        ConnectionLimits{.allowance = 3s});
    Peer peer(listener.Port());
    ASSERT_TRUE(peer.Send(RequestTo(listener.Port(), "POST /", "Content-Length: 5\r\nExpect: 100-continue\r\n\r\n")));
    EXPECT_EQ(peer.ReadSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(peer.Send("hello"));
    const std::string reply = peer.ReadToEnd();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with("\r\n\r\nhello")) << reply;
}

// However many requests for a large reply come, and however long their peers take to read them, they have a worker
// and a short queue of their own: past that they are refused at once, and the other requests still find room. With a
// single worker, which the first such reply holds for its allowance, a request that needs neither used to find the
// queue full of them. The library reads a request line with runs of blanks as the plain one, and so must the gate, or
// such a spelling took the others' lane.
TEST(ConnectionGateTest, RequestsForLargeRepliesLeaveTheOthersRoom) {
    const std::filesystem::path large = std::filesystem::temp_directory_path() / fmt::format("large-{}", getpid());
    host::WriteFileAtomically(large, std::string(4 << 20, 'x'));
    for (const std::string_view line : {"GET /large", "GET  /large", "GET /large ", " GET \t/large"}) {
        const HttpListener listener(
            0,
            [&](const ServerRequest& request) {
                return request.path == "/large" ? ServerReply{.file = large} : ServerReply{};
            },
            ConnectionLimits{
                .peerWorkers = 1, .queued = 4, .largeReplyWorkers = 1, .queuedLargeReplies = 1, .allowance = 2s},
            [](const ServerRequest& head) { return Admission{.largeReply = head.path == "/large"}; });
        const int port = listener.Port();
        std::vector<Peer> asking;
        for (int i = 0; i < 8; ++i) asking.emplace_back(port, 4096).Send(RequestTo(port, line, "\r\n"));
        EXPECT_EQ(StatusLineOf(port, RequestTo(port, "GET /", "\r\n")), "HTTP/1.1 200 OK") << line;
        const auto refused =
            std::ranges::count_if(asking, [](Peer& peer) { return peer.ReadSome().starts_with("HTTP/1.1 503"); });
        EXPECT_GE(refused, 8 - 2) << line;
    }
    std::filesystem::remove(large);
}

// A request whose last byte came at its deadline is taken up with no time left, and what is there must still be
// read and its reply written, as neither needs any waiting.
TEST(PeerStreamTest, WhatIsReadyIsTakenWithNoTimeLeft) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends.data()), 0);
    ASSERT_EQ(send(ends[1], "in", 2, 0), 2);
    PeerStream stream(ends[0], "", PeerStream::Clock::duration::zero(), [] { return true; });
    std::array<char, 2> read{};
    EXPECT_EQ(stream.read(read.data(), read.size()), 2);
    EXPECT_EQ(stream.write("out", 3), 3);
    EXPECT_FALSE(stream.GaveUp());
    EXPECT_EQ(stream.read(read.data(), read.size()), -1) << "with nothing there, it waits no more";
    EXPECT_TRUE(stream.GaveUp());
    for (const int end : ends) close(end);
}

// A route handler that waits borrows a thread so that peers are still served; after a flood of them the threads
// stayed for the rest of the run.
TEST(ConnectionGateTest, ThreadsBorrowedForAFloodOfRouteHandlersEndOnceIdle) {
    std::atomic<int> entered = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const HttpListener listener(
        0,
        [&](const ServerRequest&) {
            ++entered;
            released.wait();
            return ServerReply{};
        },
        ConnectionLimits{.idleThreadLife = 50ms});
    const size_t threadsBefore = EntriesOf("/proc/self/task");
    constexpr int Flood = 12;
    std::vector<Peer> peers;
    for (int i = 0; i < Flood; ++i)
        peers.emplace_back(listener.Port()).Send(RequestTo(listener.Port(), "GET /", "\r\n"));
    const auto giveUp = std::chrono::steady_clock::now() + PatienceForTheServer;
    while (entered < Flood && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(entered, Flood);
    EXPECT_GE(EntriesOf("/proc/self/task"), threadsBefore + Flood);

    release.set_value();
    for (Peer& peer : peers) EXPECT_TRUE(peer.ReadToEnd().starts_with("HTTP/1.1 200"));
    while (EntriesOf("/proc/self/task") > threadsBefore && std::chrono::steady_clock::now() < giveUp + 1s) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LE(EntriesOf("/proc/self/task"), threadsBefore);
}

// The listener's end emptied the gate while its workers, still parsing requests held whole, went on to reach it.
TEST(ConnectionGateTest, AListenerEndsCleanlyWhileItsWorkersParseRequests) {
    const std::string body(60 << 10, 'x');
    for (int round = 0; round < 40; ++round) {
        std::atomic<int> answered = 0;
        auto listener = std::make_unique<HttpListener>(0, [&](const ServerRequest&) {
            ++answered;
            return ServerReply{};
        });
        const int port = listener->Port();
        const std::string request =
            RequestTo(port, "POST /", fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body));
        std::vector<Peer> peers;
        for (int i = 0; i < 16; ++i) peers.emplace_back(port).Send(request);
        const auto giveUp = std::chrono::steady_clock::now() + PatienceForTheServer;
        while (answered == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        ASSERT_GT(answered, 0);
        listener.reset();
    }
}

}  // namespace
}  // namespace platform
