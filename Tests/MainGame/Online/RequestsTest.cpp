/*
 * Checks the two request helpers, NetworkTool and NetworkUtil, and the account token that
 * NetInfoService obtains with them. The first tests cover how a reply becomes a record or nothing,
 * what reaches the log, how much of a reply is read and how redirects and retries end. The later
 * ones follow the token from registration through the save file into the headers of other
 * requests. Replies are scripted on the local server and arrive as the test advances the time. The
 * record of requests spans restarts, so counts add up over a whole test.
 */
#include <fmt/core.h>

#include "Host/Runtime/Time.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Online/Net/JsonUtlis.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/NetInfoUtil.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "Tests/MainGame/Online/OnlineTest.h"
#include "Tests/Support/Serving.h"

namespace sumlace {
namespace {

using platform::ServerReply;
using RequestsTest = OnlineTest;

TEST_F(RequestsTest, NetworkToolTurnsEveryReplyIntoOneOutcome) {
    // Each outcome lists code, result, token and id. Code and result follow the HTTP status, not
    // the body: the first body says code 0 and result false, yet 200 and true come out. An empty
    // body still makes a record, with an empty token and id 0, but a blank one doesn't. For a
    // failed status the body isn't read, so the 500 has id 0. In the last case the server stops
    // halfway, after 8 of 16 bytes; what arrived is complete JSON, but a cut-off reply still
    // counts as nothing.
    const std::pair<ServerReply, Texts> cases[] = {
        {{200, R"({"token":"s3cret","id":"7","code":0,"result":false,"extra":[1]})"}, {"200 true s3cret 7"}},
        {{201, ""}, {"201 true  0"}},
        {{200, "null"}, {"200 true  0"}},
        {{200, R"({"id":7,"state":"DONE"})"}, {"200 true  0"}},
        {{403}, {"403 false  0", "forbidden"}},
        {{401}, {"401 false  0"}},
        {{500, R"({"id":7})"}, {"500 false  0"}},
        {{200, "  "}, {"nothing"}},
        {{200, "[]"}, {"nothing"}},
        {{200, R"({"token":"s3cret","id":)"}, {"nothing"}},
        {{200, R"({"data":{"token":"s3cret"},"id":99999999999})"}, {"nothing"}},
        {{200, std::string(100'000, '[')}, {"nothing"}},
        {{.body = R"({"id":7}        )", .breakOff = true}, {"nothing"}},
    };
    for (const auto& [reply, expected] : cases) {
        Server().Fail("/any", reply);
        // A list rather than a flag, so that a second callback or an unexpected "forbidden" makes
        // the comparison fail.
        Texts calls;
        NetworkTool::SendGetRequest<NetInfoUtil::GetTokenResponseData>(
            Url("/any"),
            [&](const auto& record) {
                calls.push_back(
                    record ? fmt::format("{} {} {} {}", record->code, record->result, record->token, record->id)
                           : "nothing");
            },
            {}, [&] { calls.emplace_back("forbidden"); });
        Settle();
        EXPECT_EQ(calls, expected) << reply.body.substr(0, 80);
    }
    EXPECT_TRUE(Logged("Request Failed InternalServerError"));
    EXPECT_TRUE(Logged(R"(Request Success：{"token":"***")"));
    // Covers the malformed and nested bodies too: the token has to stay out of the log even where
    // the reply couldn't be parsed.
    EXPECT_FALSE(Logged("s3cret"));
}

// A body that is not JSON may be anything, compressed bytes for one, and one that is may be as long as the limit lets
// it be. The log shows how either starts.
TEST_F(RequestsTest, TheLogShowsOnlyTheStartOfAReply) {
    std::string binary = "\x1f\x8b\x08";
    // Since 37 is odd, i * 37 runs through all 256 byte values, control characters included. The
    // body ends at exactly the limit, so it is logged as a reply and not refused as too large.
    for (int i = 0; std::ssize(binary) < NetworkTool::MaxReplyBytes; ++i) binary += char(i * 37);
    std::string json = R"({"ret":200,"token":"s3cret","list":[0)";
    while (std::ssize(json) < NetworkTool::MaxReplyBytes - 4) json += ",0";
    json += "]}";
    for (const std::string& body : {binary, json}) {
        SCOPED_TRACE(body.substr(0, 10));
        Server().Fail("/any", {200, body});
        NetworkTool::SendGetRequest<NetworkTool::ResponseData>(Url("/any"), {});
        NetworkUtil::SendGetRequest<NetworkUtil::ResponseData>(Url("/any"), {});
        Settle();

        const Texts lines = TakeLog(host::LogType::Info);
        const std::string length = fmt::format("… ({} bytes)", body.size());
        // Two lines, one from each helper, have to end with the full length of the body.
        EXPECT_EQ(std::ranges::count_if(lines, [&](const auto& line) { return line.ends_with(length); }), 2);
        for (const std::string& line : lines) {
            EXPECT_LT(line.size(), 1000u);
            EXPECT_TRUE(std::ranges::none_of(line, [](char c) {
                // The cast matters where char is signed: bytes from 0x80 up would be negative
                // there and count as control characters.
                return static_cast<unsigned char>(c) < ' ' || c == 0x7f;
            })) << testing::PrintToString(line.substr(0, 100));
            EXPECT_EQ(line.find("s3cret"), std::string::npos);
        }
    }
}

// Until it is read, a reply is held whole in memory, where a server could make it take all there is. The pictures are
// downloads, whose limit is their own.
TEST_F(RequestsTest, AReplyToACallIsReadNoFurtherThanItsLimit) {
    // Pads the JSON to exactly `size` bytes, the 2 being the closing quote and brace. It has an id
    // for NetworkTool and a ret for NetworkUtil, so one body serves both.
    const auto reply = [](int64_t size) {
        std::string body = R"({"id":7,"ret":200,"pad":")";
        return body + std::string(size - std::ssize(body) - 2, 'a') + R"("})";
    };
    // The limit is inclusive: a body of MaxReplyBytes is read by both helpers and one byte more by
    // neither.
    const struct {
        std::string body;
        std::string outcome;
    } cases[] = {
        {reply(NetworkTool::MaxReplyBytes), "7 200"},
        {reply(NetworkTool::MaxReplyBytes + 1), "nothing nothing"},
        {reply(31 << 20), "nothing nothing"},
    };
    for (const auto& [body, outcome] : cases) {
        SCOPED_TRACE(body.size());
        Server().Fail("/any", {200, body});
        // Differs from "nothing", so a callback that never ran isn't mistaken for a refused reply.
        std::string tool = "unanswered";
        std::string util = "unanswered";
        NetworkTool::SendGetRequest<NetInfoUtil::GetTokenResponseData>(
            Url("/any"), [&](const auto& record) { tool = record ? std::to_string(record->id) : "nothing"; });
        NetworkUtil::SendGetRequest<NetworkUtil::ResponseData>(
            Url("/any"), [&](const auto& record) { util = record ? std::to_string(record->ret) : "nothing"; });
        Settle();
        EXPECT_EQ(tool + " " + util, outcome);
    }
    EXPECT_TRUE(Logged("Request Failed：The reply is too large"));

    // A picture has a limit of its own.
    for (const int64_t size : {int64_t{1} << 20, GameConfig::PictureLimitBytes + 1}) {
        // One megabyte has to arrive whole, while one byte over the picture limit yields nothing.
        // The size -1 stands for no bytes, which an empty picture with size 0 couldn't be confused
        // with.
        Server().Fail("/picture", {200, std::string(size, 'p')});
        std::optional<std::string> picture = "unanswered";
        NetworkUtil::SendGetImageRequest(Url("/picture"), [&](const auto& bytes) { picture = bytes; });
        Settle();
        EXPECT_EQ(picture.has_value() ? std::ssize(*picture) : -1, size <= GameConfig::PictureLimitBytes ? size : -1);
    }
}

// The status that a chain of redirects ended on is not why it ended there.
TEST_F(RequestsTest, NetworkToolLogsWhyARedirectWasNotFollowed) {
    httplib::Server redirecting;
    redirecting.Get("/loop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    redirecting.Get("/junk",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/a\x01b"); });
    // Declared after the routes are set and after the server it runs, so it is destroyed before
    // that server.
    const host::Serving serving(redirecting);
    // The loop ends on a real reply, so there is a record with its 302 and a false result. The
    // unusable Location ends the request without any record.
    const struct {
        std::string path;
        std::string outcome;
        std::string logged;
    } cases[] = {
        {"/loop", "302 false", "Request Failed Found：The server redirected the request more than 10 times"},
        {"/junk", "nothing", "Request Failed：A redirect led to a Location with a control character"},
    };
    for (const auto& [path, outcome, logged] : cases) {
        SCOPED_TRACE(path);
        Texts calls;
        NetworkTool::SendGetRequest<NetworkTool::ResponseData>(
            fmt::format("http://127.0.0.1:{}{}", serving.port, path), [&](const auto& record) {
                calls.push_back(record ? fmt::format("{} {}", record->code, record->result) : "nothing");
            });
        Settle();
        EXPECT_EQ(calls, Texts{outcome});
        EXPECT_TRUE(Logged(logged));
    }
}

TEST_F(RequestsTest, AnUnusableBodyIsNeverSent) {
    // The callbacks fail the test if they run: a body that can't be sent isn't reported as an
    // empty result, the request is simply dropped and logged. A bare number is refused by one
    // helper, a null by the other.
    NetworkTool::SendPostRequest(Url("/any"), PostParam::FromJson(5), [](const auto&) { ADD_FAILURE(); });
    NetworkUtil::SendPostRequest<NetworkUtil::ResponseData>(Url("/any"), {}, [](const auto&) { ADD_FAILURE(); });
    Settle();
    EXPECT_TRUE(Requests("/any").empty());
    EXPECT_TRUE(Logged("invalid Param,type：number"));
    EXPECT_TRUE(Logged("Invalid Param Type: null"));
}

TEST_F(RequestsTest, NetworkUtilRetriesAndDeliversOneResult) {
    std::vector<std::optional<int>> results;
    // Two retries make three attempts in all, each with 5 seconds to answer and 1.5 seconds
    // between them.
    NetworkUtil::NetworkConfig<NetworkUtil::ResponseData> config{
        {.Url = Url("/any"), .Param = ParamDic{{"a", 1}}, .TimeOut = 5, .Retry = 2, .RetryInterval = 1.5f},
        [&](const auto& reply) { results.push_back(reply ? std::optional(reply->ret) : std::nullopt); }};

    Server().Stall("/any");
    NetworkUtil::SendPostRequest(config);
    // An assertion, because the rest of the test builds on this first result being there.
    ASSERT_TRUE(runtime->AdvanceUntil([&] { return !results.empty(); }));
    // With every attempt stalled, that is 3 * 5 + 2 * 1.5 = 18 seconds before the single empty
    // result.
    EXPECT_NEAR(host::Time::Unscaled(), 3 * 5 + 2 * 1.5, 0.2);
    EXPECT_EQ(Requests("/any").size(), 3u);
    EXPECT_EQ(Requests("/any").back().body, R"({"a":1})");

    // "DONE" is no record here, and a record ends the attempts even when it is a refusal.
    Server().Fail("/any", {200, "DONE"});
    NetworkUtil::SendPostRequest(config);
    // One second is enough for the first attempt to fail but ends before the retry at 1.5 seconds,
    // so the second attempt meets the new reply.
    Advance(1);
    Server().Fail("/any", {200, R"({"ret":500})"});
    Advance(30);
    // Three stalled attempts plus two here. The 30 seconds leave ample time for a third, which
    // must not come.
    EXPECT_EQ(Requests("/any").size(), 5u);
    EXPECT_EQ(results, (std::vector<std::optional<int>>{std::nullopt, 500}));
}

TEST_F(RequestsTest, RawBytesComeWhateverTheStatus) {
    Server().Fail("/page", {404, "no such picture"});
    Texts results;
    // The first address answers with a 404, whose body is still delivered. The second gets no
    // reply at all, and that is what yields nothing.
    for (const std::string& url : {Url("/page"), std::string("http://127.0.0.1:1/")}) {
        NetworkUtil::SendGetImageRequest(url, [&](const auto& bytes) { results.push_back(bytes.value_or("nothing")); });
    }
    Settle();
    EXPECT_EQ(results, (Texts{"no such picture", "nothing"}));
}

TEST_F(RequestsTest, JsonToDicKeepsWhatItReadBeforeAFault) {
    // The keys are read in the order of the text. "x" is no int, so reading stops there: 1 is kept
    // and 2, though valid, is lost.
    EXPECT_EQ((JsonUtlis::JsonToDic<int, std::string>(R"({"1":"a","x":"b","2":"c"})")),
              (JsonUtlis::Dic<int, std::string>{{1, "a"}}));
    EXPECT_TRUE(Logged("@JsonUtlis parse json error !@"));
    // Writing keeps the order of insertion too, so 2 comes before 1.
    EXPECT_EQ((JsonUtils::DicToJson<int, std::string>({{2, "b"}, {1, "a"}})), R"({"2":"b","1":"a"})");
}

TEST_F(RequestsTest, CallersShareOneRegistrationWhoseTokenLastsAcrossRuns) {
    Texts answers;
    // Waiting callers are told of a failure by an empty token. On success the token must already
    // be saved when the callback runs.
    const auto ask = [&](host::Lifetime owner, const std::string& name) {
        NetInfoService::Instance().GetLocalAccountToken(std::move(owner), [&answers, name](const std::string& token) {
            EXPECT_EQ(token, StatusUtil::AccountToken.Get());
            answers.push_back(name + (token.empty() ? " failed" : ""));
        });
    };

    // The reply is valid JSON without a token, which counts as a failed registration.
    Server().Fail("/api/user/register", {200, "{}"});
    ask(this, "a");
    // The temporary owner dies at the end of this statement, before the reply can come, so its
    // callback must not run.
    ask(host::Trackable(), "gone");
    ask(this, "b");
    Settle();
    Server().Restore("/api/user/register");
    ask(this, "c");
    ask(this, "d");
    Settle();
    EXPECT_EQ(answers, (Texts{"a failed", "b failed", "c", "d"}));
    EXPECT_FALSE(Logged(StatusUtil::AccountToken.Get()));

    Restart();
    ask(this, "at once");
    // Checked before any Settle: a token from the save is handed over within the call.
    EXPECT_EQ(answers.back(), "at once");
    int status = 0;
    bool gotHeaders = false;
    NetInfoService::Instance().GetRequestHeaderAsyn(this, [&](const host::HttpFields& headers) {
        gotHeaders = true;
        NetworkTool::SendGetRequest<NetworkTool::ResponseData>(
            Url("/api/activity"), [&](const auto& reply) { status = reply->code; }, headers);
    });
    // Unlike the token, the headers come later even when the token is already known, so callers
    // can't rely on having them on return.
    EXPECT_FALSE(gotHeaders);
    Settle();
    EXPECT_EQ(status, 200);
    // One failed registration shared by the first callers and one good one shared by "c" and "d".
    // The run after the restart added none.
    EXPECT_EQ(Requests("/api/user/register").size(), 2u);
    EXPECT_EQ(Requests("/api/activity").at(0).Header("X-CLIENT"), "android/" + host::Application::Version());
    EXPECT_EQ(Requests("/api/activity").at(0).Header("X-COUNTRY"), "US");
}

// The token travels in a header of every later request. One that can't is no session: kept, it would block those
// requests at every start, and since a kept token is never renewed, for good. Nor can a server's header line hold
// megabytes, and the save file that holds them is written again at every save.
TEST_F(RequestsTest, ATokenThatCannotTravelInAHeaderIsNoSession) {
    // Sent unchecked, this would end its own header line and start a second header. `longest` has
    // exactly LongestToken characters, the prefix of 2 included, and `tooLong` has one more.
    const std::string broken = "5_abc\r\nX-Evil: 1";
    const std::string longest = "5_" + std::string(NetInfoService::LongestToken - 2, 'a');
    const std::string tooLong = longest + 'a';
    const auto listEvents = [this] {
        // Emptied first, so that a list found afterwards must come from this request.
        StatusUtil::ListEventInfo.Set({});
        EventService::Instance().Init();
        Settle();
    };
    const auto sessionOfLastList = [this] {
        const auto lists = Requests("/api/activity");
        // "no list" tells a request that was never made from one that went without a token.
        return lists.empty() ? "no list" : lists.back().Header("X-KVX-SESSION-TOKEN");
    };

    // A line break would split the header, and a strict server refuses any other control character.
    for (const std::string& unsendable :
         {broken, std::string("5_abc\x01"), std::string("5_abc\x7f"), tooLong, tooLong + std::string(20 << 20, 'a')}) {
        SCOPED_TRACE(fmt::format("{}, {} bytes", testing::PrintToString(unsendable.substr(0, 20)), unsendable.size()));
        Server().Fail("/api/user/register", ServerReply::Json({{"token", unsendable}}));
        listEvents();
        // The refused token isn't saved, which is what lets the next start register again.
        EXPECT_EQ(StatusUtil::AccountToken.Get(), "");
        // As after a register that failed: the list that waited for it goes without a token.
        EXPECT_EQ(sessionOfLastList(), "");
        Restart();
    }
    listEvents();
    // Five refused tokens, one registration each, and the good one just now. No Restore is called:
    // the restart has already put the register back to its normal answer.
    EXPECT_EQ(Requests("/api/user/register").size(), 6u);
    const std::string token = StatusUtil::AccountToken.Get();
    EXPECT_NE(token, "");
    EXPECT_EQ(sessionOfLastList(), token);
    EXPECT_EQ(StatusUtil::ListEventInfo.Get().size(), 1u);

    // As an older build, or a hand-edited save, may have kept it.
    for (const std::string& kept : {broken, tooLong}) {
        SCOPED_TRACE(testing::PrintToString(kept.substr(0, 20)));
        // Saved directly, past the check that a registered token goes through, and then met by the
        // next start as a kept one.
        StatusUtil::AccountToken.Set(kept);
        Restart();
        const size_t registrations = Requests("/api/user/register").size();
        listEvents();
        // Exactly one more: the unusable token is replaced by a new registration, and the new one
        // is what the list request carries.
        EXPECT_EQ(Requests("/api/user/register").size(), registrations + 1);
        EXPECT_EQ(sessionOfLastList(), StatusUtil::AccountToken.Get());
        EXPECT_LT(StatusUtil::AccountToken.Get().size(), 100u);
        EXPECT_EQ(StatusUtil::ListEventInfo.Get().size(), 1u);
    }

    Server().Fail("/api/user/register", ServerReply::Json({{"token", longest}}));
    // Clearing the good token forces a registration. A token of exactly the longest length is
    // accepted and travels unchanged.
    StatusUtil::AccountToken.Set("");
    listEvents();
    EXPECT_EQ(StatusUtil::AccountToken.Get(), longest);
    EXPECT_EQ(sessionOfLastList(), longest);
}

}  // namespace
}  // namespace sumlace
