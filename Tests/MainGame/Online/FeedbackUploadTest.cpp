/*
 * Checks the way of a feedback from the game to the folder where the server side stores it. A
 * token is requested first, attachments are uploaded with it, and the addresses they get go into
 * the feedback that is sent last. The fixture turns each of these asynchronous calls into one that
 * returns text, so a test reads as a plain sequence. Failures are provoked through the test server
 * or with unusable input.
 */
#include "MainGame/Online/Feedback/FeedbackManager.h"
#include "Platform/Server/FeedbackService.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

class FeedbackUploadTest : public OnlineTest {
protected:
    /// The answer's text, or "failed".
    template <class Ask>
    std::string Await(Ask ask) {
        // This text remains if the callback is never called, so a request that hangs differs from
        // one that fails.
        std::string answer = "no answer";
        // The text is appended on failure as well, so an expected "failed" also means that the
        // failure carried no text.
        ask([&](bool success, const std::string& text) { answer = success ? text : "failed" + text; });
        // The clock moves 200 seconds per call. The callback writes to a local variable, so it has
        // to run within that time, after a timeout too.
        Advance(200);
        return answer;
    }
    std::string Token() {
        return Await([&](auto done) { FeedbackManager::Instance().RequestToken(this, done); });
    }
    std::string Upload(const std::string& token, const std::filesystem::path& file) {
        return Await([&](auto done) { FeedbackManager::Instance().Upload(this, token, file, done); });
    }
    std::string Send(const FeedBackData& data) {
        return Await([&](auto done) {
            FeedbackManager::Instance().SendRateFeedBackRequest(
                this, data, [done] { done(true, "sent"); }, [done] { done(false, ""); });
        });
    }
    std::filesystem::path Picture() {
        // The name has a blank in it and the contents are not valid UTF-8, so both must survive
        // the upload unchanged.
        host::WriteFileAtomically(folder.Path() / "my holiday.png", "\x89PNG pixels");
        return folder.Path() / "my holiday.png";
    }
};

TEST_F(FeedbackUploadTest, TextAndAttachmentsReachTheDataFolder) {
    // One hour ahead of UTC, which is why an open time of zero is written below as 01:00:00.
    options.virtualUtcOffsetSeconds = 3600;
    Restart();
    StatusUtil::AccountToken.Set("42_s3cret");
    const std::string token = Token();
    // The same picture goes up twice and must be stored under two names, or the second would
    // replace the first.
    const Texts urls = {Upload(token, Picture()), Upload(token, Picture())};
    EXPECT_EQ(Send({FeedBackEntry::FeedBack, "me@example.com", "Nice \"game\"", urls, {{"lv_diff", 2}}}), "sent");

    host::Json feedback;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(platform::FeedbackService::Folder())) {
        const std::string bytes = host::ReadFile(file).value();
        if (file.extension() == ".json") {
            feedback = host::ParseJson(bytes).value();
        } else {
            EXPECT_EQ(bytes, "\x89PNG pixels");
            EXPECT_NE((urls[0] + urls[1]).find(file.filename()), std::string::npos);
        }
    }
    EXPECT_NE(urls[0], urls[1]);
    EXPECT_EQ(host::DumpJson(feedback["content"]), R"([{"title":"1","answer":["Nice \"game\""]}])");
    EXPECT_EQ(feedback["url"], urls[0] + ";" + urls[1]);
    EXPECT_EQ(feedback["other_infor"], R"({"lv_diff":2,"feedback_type":1})");
    // Only the part of the account token before the underscore is sent, as the user's id.
    EXPECT_EQ(feedback["status"], "currency_count:0;lt_currency_use:0;userId:42");
    EXPECT_EQ(feedback["time_user"],
              "last_open_time:01/01/1970 01:00:00;continuous_login_days:0;max_continuous_login_days:0;lt_login_days:0");
    EXPECT_EQ(feedback["language"], "EN");
    // The token and the two uploads took 200 seconds each before the feedback was sent; the hour
    // of the local offset is taken off again.
    EXPECT_EQ(feedback["time"], 1749988800 + 3 * 200 - 3600);
    EXPECT_FALSE(Logged(token));
}

TEST_F(FeedbackUploadTest, EveryFailureIsReportedAsOne) {
    const FeedBackData rating(FeedBackEntry::RateUs, {}, "Too hard");
    StatusUtil::AccountToken.Set("s3cret");
    EXPECT_EQ(Upload(Token(), folder.Path() / "missing"), "failed");
    EXPECT_EQ(Upload(Token(), ""), "failed");
    EXPECT_EQ(Upload("forged", Picture()), "failed");

    // The server answers with status 200 each time, but no body holds a usable token, so success
    // cannot be judged by the status alone.
    for (const char* body : {"{}", R"({"data":5})", R"({"data":{"token":"t","date_expired":""}})", "<html>"}) {
        Server().Fail("/api/v1/token", {200, body});
        EXPECT_EQ(Token(), "failed") << body;
    }
    // The same holds for a feedback: the "ret" in the body decides, not the 200 around it.
    Server().Fail("/api/v2/feedbackinsert", {200, R"({"ret":500})"});
    EXPECT_EQ(Send(rating), "failed");
    // No answer comes at all here, so the "failed" has to come from the request giving up within
    // the 200 seconds of Await.
    Server().Stall("/api/v2/feedbackinsert");
    EXPECT_EQ(Send(rating), "failed");
    EXPECT_FALSE(Logged("s3cret"));
}

}  // namespace
}  // namespace sumlace
