#include "Host/Base/Md5.h"
#include "Host/Net/Http.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace platform {
namespace {

using host::HttpBody;
using host::Md5Hex;
using sumlace::GameConfig::MD5_Key;

class LocalServerTest : public sumlace::OnlineTest {
protected:
    host::HttpResponse Fetch(host::HttpRequest request) {
        const host::HttpTransfer transfer(std::move(request));
        runtime->AdvanceUntil([&] { return transfer.IsDone(); });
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
    host::HttpResponse Upload(const std::string& token, const std::string& salt) {
        return Post(
            "/api/v1/uploadFeedBackFile",
            HttpBody::Multipart({{"file", "<b>", "../../x.html"}, {"token", token}, {"md5", Md5Hex(token + salt)}}));
    }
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

TEST_F(LocalServerTest, APortInUseIsNeverShared) {
    const auto answer = [](const ServerRequest&) { return ServerReply{}; };
    const HttpListener first(0, answer);
    const HttpListener second(first.Port(), answer);
    EXPECT_NE(second.Port(), first.Port());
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

}  // namespace
}  // namespace platform
