/*
 * Fills in the feedback form and the rating popup through the running game, then reads what the
 * local server stored to check that it arrived whole and once. The server lives in the same
 * process, so a test can stall, refuse or restore one of its paths while a submission is under
 * way. A typical test fills the form, submits, and ends in one of two helpers: one expects a
 * single stored record, the other a failure that leaves the form as it was. Pictures are compared
 * byte by byte with those that were attached.
 */
#include <functional>
#include <set>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Controls/InputField.h"
#include "Host/Graphics/Texture.h"
#include "Host/Java/Java.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/UI/UI.h"
#include "Platform/Device/DeviceHelper.h"
#include "Platform/Server/BoundedFolder.h"
#include "Platform/Server/FeedbackService.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;
using host::Json;
using Strings = std::vector<std::string>;

// The three steps of a submission, each of which a test can break by itself: the token, the
// pictures, and then the message.
constexpr char TokenPath[] = "/api/v1/token";
constexpr char UploadPath[] = "/api/v1/uploadFeedBackFile";
constexpr char InsertPath[] = "/api/v2/feedbackinsert";
// Quotes, an ampersand, markup and several scripts in one text, so that wrong escaping or encoding
// on the way would show.
constexpr char Message[] = "Größe \"7\" & <b>ไทย</b> 日本語";
constexpr char Email[] = "ada@example.com";

host::Texture Picture(int width, int height) {
    return host::Sprite::Load("app_icon").Rasterize(width, height);
}

platform::LocalServer& Server() {
    return platform::LocalServer::Instance();
}

// A missing folder gives an empty list, as nothing has been stored yet. The uploaded pictures lie
// in the same folder, hence the check of the extension. The order of files is not defined, so the
// tests rely on there being one record.
std::vector<Json> Received() {
    std::vector<Json> records;
    std::error_code noFolderYet;
    for (const auto& file : fs::directory_iterator(platform::FeedbackService::Folder(), noFolderYet)) {
        if (file.path().extension() == ".json") records.push_back(*host::ParseJson(*host::ReadFile(file)));
    }
    return records;
}

std::string MessageOf(const Json& record) {
    return record["content"][0]["answer"][0];
}

// The record holds addresses separated by semicolons, of which the file name is enough to find the
// picture. A multiset ignores the order but still counts a picture that was attached twice.
std::multiset<std::string> PicturesOf(const Json& record) {
    std::multiset<std::string> pictures;
    for (const fs::path address : host::Split(record["url"].get<std::string>(), ";")) {
        if (!address.empty())
            pictures.insert(*host::ReadFile(platform::FeedbackService::Folder() / address.filename()));
    }
    return pictures;
}

class FeedbackJourneyTest : public GameTest {
protected:
    void OpenForm() {
        StartAtHome();
        game.Wait(2);
        for (const char* button : {"BtnSetting", "BtnFeedback"}) {
            game.Tap(button);
            game.Wait(1);
        }
    }

    void Write(const std::string& field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
    }

    // The gallery's answer is set before the tap, because the tap is what asks for it.
    void Pick(const fs::path& file) {
        platform::SetGalleryPicture(file);
        game.Tap("AddCellBtn");
        game.Wait(0.5);
    }

    // Each file gets a new number, so the same bytes can be attached twice under different names.
    // The ending says nothing about the content: tall is a JPEG, and one test attaches plain
    // words. The path is returned for a test that deletes the file afterwards.
    fs::path Attach(const std::string& bytes) {
        fs::path file = _gallery.Path() / (std::to_string(++_files) + ".png");
        host::WriteFileAtomically(file, bytes);
        Pick(file);
        return file;
    }

    void OpenAndFillForm() {
        OpenForm();
        Write("InputContent", Message);
        // A wrong address is typed first and cleared, so each submission also shows that BtnClear
        // leaves nothing behind.
        Write("InputEmail", "mistyped");
        game.Tap("BtnClear");
        Write("InputEmail", Email);
        Attach(wide);
        Attach(tall);
    }

    void Submit() {
        game.Tap("BtnSubmit");
        game.Wait(0.5);
    }

    void ExpectToast(const char* key) {
        EXPECT_EQ(game.TextOf("ImgToastBg"), LanguageService::Instance().GetText(key));
    }

    // A failure must cost the player nothing: the loading popup is gone, and the message, the
    // address and the two pictures from OpenAndFillForm are still in the form.
    void ExpectFailedAndKept() {
        ExpectToast(GLanguageKey::toast_feedback_fail);
        EXPECT_FALSE(game.Has("PanelPopLoading"));
        EXPECT_EQ(game.Find("InputContent").Get<host::InputField>()->Value(), Message);
        EXPECT_EQ(game.Find("InputEmail").Get<host::InputField>()->Value(), Email);
        EXPECT_EQ(game.TextOf("TextFeedbackImgCount"), "2/3");
    }

    void ExpectSentWith(const std::multiset<std::string>& pictures) {
        ExpectToast(GLanguageKey::toast_feedback_success);
        EXPECT_FALSE(game.Has("PanelPopFeedback") || game.Has("PanelPopLoading"));
        const std::vector<Json> records = Received();
        // Exactly one record, so a message that was sent twice after a retry or a late reply fails
        // here.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(MessageOf(records[0]), Message);
        EXPECT_EQ(records[0]["email"], Email);
        // Compared inside EXPECT_TRUE, which keeps the bytes of whole pictures out of the failure
        // message.
        EXPECT_TRUE(PicturesOf(records[0]) == pictures);
    }

    // Half a second in Submit and nine more make 9.5 seconds, at which the form still waits and
    // can be neither sent again nor closed. One second later, at 10.5, it has given up, so the
    // time limit lies between the two.
    void SubmitAndSitOutAStall(const char* path) {
        Server().Stall(path);
        Submit();
        game.Wait(9);
        EXPECT_TRUE(game.Has("PanelPopLoading"));
        EXPECT_FALSE(game.CanTap("BtnSubmit") || game.CanTap("PanelPopFeedback/BtnClose"));
        game.Wait(1);
    }

    // One PNG and one JPEG of different shapes, so a lost or swapped picture is noticed.
    const std::string wide = Picture(90, 30).EncodePng();
    const std::string tall = Picture(500, 700).EncodeJpeg();

private:
    host::TemporaryFolder _gallery;
    int _files = 0;
};

TEST_F(FeedbackJourneyTest, MessageAddressPicturesAndProgressArriveWhole) {
    StatusUtil::ClassicGameEasyCount.Set(1);
    StatusUtil::ClassicGameHardCount.Set(2);
    StatusUtil::TotalUseHintCount.Set(4);
    OpenAndFillForm();
    // Set after the form was filled in, so the report has to carry the state at the time of
    // sending.
    StatusUtil::ClassicGameLevel.Set(static_cast<int>(GameLevel::Hard));

    Attach(Picture(1, 1).EncodePng());
    EXPECT_EQ(game.TextOf("TextFeedbackImgCount"), "3/3");
    EXPECT_FALSE(game.Has("AddCellBtn"));
    // The first child is the picture added last, the one of 1 by 1. Deleting it frees a place for
    // a second copy of wide, and so two of wide and one of tall arrive.
    game.TapAt(game.Find("FeedbackImgLayout").Children()[0]->FindDescendant("BtnDelete")->ScreenRect().Center());
    game.Wait(0.5);
    Attach(wide);
    Submit();

    ExpectSentWith({wide, wide, tall});
    EXPECT_EQ(Received().at(0)["other_infor"],
              R"({"lv_diff":"3_Hard","easy_cpl":1,"normal_cpl":0,"hard_cpl":2,"expert_cpl":0,"hell_cpl":0,)"
              R"("props_used":4,"last_version":"0.0.0","feedback_type":1})");
    EXPECT_TRUE(game.Has("TxtCoinCount"));
}

// Without a token no picture can be uploaded, but the message still goes. The token that arrives
// late must not send it again.
TEST_F(FeedbackJourneyTest, AStalledTokenSendsTheMessageWithoutItsPicturesOnce) {
    OpenAndFillForm();
    SubmitAndSitOutAStall(TokenPath);
    Server().Restore(TokenPath);
    game.Wait(0.5);
    ExpectSentWith({});
}

TEST_F(FeedbackJourneyTest, StalledUploadsKeepTheFormForAnotherTry) {
    OpenAndFillForm();
    SubmitAndSitOutAStall(UploadPath);
    ExpectFailedAndKept();
    EXPECT_TRUE(Received().empty());

    // The first attempt's uploads are answered in the middle of the second, and must not count for it.
    Submit();
    Server().Restore(UploadPath);
    game.Wait(0.5);
    ExpectSentWith({wide, tall});
}

TEST_F(FeedbackJourneyTest, AStalledMessageKeepsTheFormAndItsLateReplyIsIgnored) {
    OpenAndFillForm();
    SubmitAndSitOutAStall(InsertPath);
    ExpectFailedAndKept();
    Server().Restore(InsertPath);
    game.Wait(0.5);
    // The server answers after the form has given up. That must neither close the form nor report
    // success.
    ExpectFailedAndKept();
    EXPECT_TRUE(game.CanTap("BtnSubmit"));
}

TEST_F(FeedbackJourneyTest, RefusalsKeepTheFormAndOneLostPictureDoesNotStopIt) {
    OpenAndFillForm();
    // The first two refuse by status. The third is a JSON reply whose ret field carries the
    // refusal, so the form has to read the body as well.
    const std::pair<const char*, platform::ServerReply> refusals[] = {
        {UploadPath, {500}}, {InsertPath, {500}}, {InsertPath, platform::ServerReply::Json({{"ret", 403}})}};
    for (const auto& [path, reply] : refusals) {
        SCOPED_TRACE(path);
        Server().Fail(path, reply);
        game.Tap("BtnSubmit");
        game.Until([&] { return !game.Has("PanelPopLoading"); }, "the refusal");
        ExpectFailedAndKept();
        Server().Restore(path);
        game.Wait(3);
    }

    host::Http::SetOffline(true);
    Submit();
    ExpectFailedAndKept();
    host::Http::SetOffline(false);

    // The file is deleted after it was picked, so it cannot be read when the form is sent. The
    // other two pictures and the message go without it.
    fs::remove(Attach(wide));
    Submit();
    ExpectSentWith({wide, tall});
}

// The local server keeps only so much in all, and the form shows its refusal, of a picture or of the message, as any
// other.
TEST_F(FeedbackJourneyTest, AFullFeedbackFolderIsAFailedSubmissionThatKeepsNothing) {
    const auto submitAndFail = [&] {
        game.Tap("BtnSubmit");
        game.Until([&] { return !game.Has("PanelPopLoading"); }, "the refusal");
        ExpectFailedAndKept();
        EXPECT_TRUE(Received().empty());
    };
    OpenAndFillForm();
    // With no room at all the first picture is already refused, and not even the folder is made.
    host::Settings::Override("services.local_total_limit_mb", int64_t{0});
    submitAndFail();
    EXPECT_FALSE(fs::exists(platform::FeedbackService::Folder()));

    // Room for the two pictures and not for the message.
    host::Settings::Override("services.local_total_limit_mb", int64_t{1});
    const fs::path filler = platform::FeedbackService::Folder() / "filler";
    // The room a file takes is its footprint and not its bare size, so the filler has to leave out
    // the footprints of both pictures.
    const uint64_t pictures =
        platform::BoundedFolder::Footprint(wide.size()) + platform::BoundedFolder::Footprint(tall.size());
    host::WriteFileAtomically(filler, std::string((1 << 20) - pictures, 'x'));
    submitAndFail();
    const auto kept = fs::directory_iterator(platform::FeedbackService::Folder());
    // The pictures were accepted before the message was refused, and they stay in the folder
    // without a record.
    EXPECT_EQ(std::distance(begin(kept), end(kept)), 3) << "the filler and the pictures";

    fs::remove(filler);
    Submit();
    ExpectSentWith({wide, tall});
}

TEST_F(FeedbackJourneyTest, NothingEmptyOrTooLongIsSent) {
    OpenForm();
    Submit();
    ExpectToast(GLanguageKey::toast_feedback_content_empty);

    Attach(wide);
    // A picture alone passes the check for an empty form. With the token refused, the picture
    // cannot go and no text is left to send, so the submission fails instead of storing an empty
    // record.
    Server().Fail(TokenPath);
    Submit();
    ExpectToast(GLanguageKey::toast_feedback_fail);

    // The limit counts UTF-8 bytes, not characters: 2 + 266 * 3 = 800. The exclamation mark makes
    // it 801, one too many.
    std::string fullLength = "ab";
    for (int i = 0; i < 266; ++i) fullLength += "数";
    Write("InputContent", fullLength + "!");
    EXPECT_EQ(game.TextOf("TextCharacterCount"), "801/800");
    Submit();
    EXPECT_TRUE(game.Has("TextSubmitWarning"));
    EXPECT_TRUE(Received().empty());

    // Exactly 800 bytes are sent, and the last character arrives uncut.
    game.Act([&] { game.Find("InputContent").Get<host::InputField>()->SetValue(fullLength); });
    Submit();
    EXPECT_EQ(MessageOf(Received().at(0)), fullLength);
}

// The form is the tallest card, and a toast under the screen's header would lie on its top edge.
TEST_F(FeedbackJourneyTest, AToastOverTheFormKeepsClearOfItsCardAndOnTheScreen) {
    // Two heights, because the room between the card and the edge of the screen depends on them.
    for (const float height : {1920.f, 2400.f}) {
        SCOPED_TRACE(height);
        LaunchOnScreenOfHeight(height);
        OpenForm();
        ASSERT_EQ(host::Screen::Size().y, height);
        // The last toast comes as the loading popup over the form closes.
        const std::pair<const char*, std::function<void()>> toasts[] = {
            {"empty", [&] { Submit(); }},
            {"two lines",
             [&] {
                 game.Act(
                     [] { ToastManager::Instance().ShowToast("Your message could not be sent. Try again later."); });
             }},
            {"refused",
             [&] {
                 // The message is needed to get past the check for an empty form, so that the
                 // refusal comes from the network.
                 Write("InputContent", Message);
                 host::Http::SetOffline(true);
                 Submit();
                 host::Http::SetOffline(false);
             }},
        };
        for (const auto& [name, show] : toasts) {
            SCOPED_TRACE(name);
            show();
            const host::Rect toast = game.Find("ImgToastBg").ScreenRect();
            const host::Rect card = game.Find("PanelPopFeedback/ImgPopBehand").ScreenRect();
            // The greater height proves that the long toast really wrapped to two lines. Otherwise
            // the case would repeat the one-line toast.
            EXPECT_GE(toast.Height(), std::string_view(name) == "two lines" ? 150 : 100);
            EXPECT_GE(toast.min.y - card.max.y, 24);
            EXPECT_LE(toast.max.y, height - 24);
        }
    }
}

TEST_F(FeedbackJourneyTest, PicturesThatAreTooLargeUnreadableOrNoPicturesAreRefused) {
    OpenForm();
    // Words, an empty file, half a PNG, a path that does not exist and a folder. None may count as
    // a picture, and none brings up a toast.
    Attach("just words");
    Attach("");
    Attach(wide.substr(0, wide.size() / 2));
    Pick("/no/such/picture.png");
    Pick(host::Application::DataFolder());
    EXPECT_FALSE(game.Has("ImgToastBg"));

    std::string largest = wide;
    // Zero bytes after the end of a PNG do not stop it from being read, so the picture can be
    // padded to exactly 5 MB. One more byte is refused, while the exact size arrives whole,
    // padding included.
    largest.resize(5 << 20);
    Attach(largest + '\0');
    EXPECT_EQ(game.TextOf("ImgToastBg"), "Pictures can be up to 5 MB.");
    EXPECT_EQ(game.TextOf("TextFeedbackImgCount"), "0/3");

    Attach(largest);
    Submit();
    EXPECT_TRUE(PicturesOf(Received().at(0)) == std::multiset{largest});
}

TEST_F(FeedbackJourneyTest, ThePhotoPermissionIsAskedOnceAndAfterThatLeftToTheSystemSettings) {
    Strings calls;
    OpenForm();
    host::JavaObject& helper = *host::Java::FindClass("com.plixar.velksdk.ArdoHelper")->Get<host::JavaRef>("instance");
    // Replaces the helper in place with a blank object of the same class, so that the methods
    // defined here are the ones that answer.
    helper = host::JavaObject(helper.ClassName());
    helper.Define("HaveReadPermission", [] { return false; });
    for (const char* method : {"RequestReadPermission", "ShowOption", "PickFromGallery"}) {
        helper.Define(method, [&calls, method] { calls.emplace_back(method); });
    }

    game.Tap("AddCellBtn");
    // Stands in for the player's answer to the system's question, which comes back as a message:
    // permission refused.
    host::Java::SendMessage("VelkManager", "PhotoRequestEnd", "false");
    game.Wait(0.5);
    game.Tap("AddCellBtn");
    // The first tap asks for permission, and the second shows the option instead of asking again.
    // The gallery opens both times, so a refusal does not keep the player from picking a picture.
    EXPECT_EQ(calls, (Strings{"RequestReadPermission", "PickFromGallery", "ShowOption", "PickFromGallery"}));
}

TEST_F(FeedbackJourneyTest, WhereNoPictureCanBePickedThePlayerIsTold) {
    OpenForm();
    host::JavaObject& helper = *host::Java::FindClass("com.plixar.velksdk.ArdoHelper")->Get<host::JavaRef>("instance");
    helper = host::JavaObject(helper.ClassName());
    helper.Define("HaveReadPermission", [] { return true; });
    // What the helper answers where it can start no file chooser.
    helper.Define("PickFromGallery", [] { host::Java::SendMessage("VelkManager", "SelectImageUnavailable", ""); });

    game.Tap("AddCellBtn");
    game.Wait(0.5);
    ExpectToast(GLanguageKey::toast_feedback_no_picker);
    EXPECT_EQ(game.TextOf("TextFeedbackImgCount"), "0/3");
}

// The placeholder's grey is for the hint alone; what the player wrote reads as any other text.
TEST_F(FeedbackJourneyTest, TypedTextIsInTheColourOfTextAndNotOfThePlaceholder) {
    for (const ThemeType theme : {ThemeType::ThemeWhite, ThemeType::ThemeDark}) {
        SCOPED_TRACE(host::EnumName(theme));
        // Set before the form opens, since OpenForm starts the game. The Quit at the end of the
        // round lets the next theme begin with a new start.
        StatusUtil::ThemeSelect.Set(static_cast<int>(theme));
        OpenForm();
        const host::Color text = UIConfig::ColorOf(ThemeService::Instance().GetThemeColor(ColorType::ItemMainDark));
        for (const std::string field : {"InputContent", "InputEmail"}) {
            SCOPED_TRACE(field);
            const host::Color placeholder = game.Find(field + "/Placeholder").Get<TextCommon>()->GetColor();
            Write(field, Email);
            const host::Color typed = game.Find(field + "/Text").Get<TextCommon>()->GetColor();
            EXPECT_EQ(typed, text);
            // Equality with the theme's text colour alone would also hold if the placeholder had
            // that same colour.
            EXPECT_NE(typed, placeholder);
        }
        game.Quit();
    }
}

// Opens the rating popup over home before each test and collects the star counts that the game
// reports.
class RateJourneyTest : public FeedbackJourneyTest {
protected:
    void SetUp() override {
        StartAtHome();
        // Registered before the popup opens, so that no report is missed. The listener is a
        // member, like the list that the callback writes to.
        host::EventBus::Register<GEvent_Rate_Us>(_listener,
                                                 [this](const auto& rate) { ratings.push_back(rate.StarCount); });
        game.Open("PanelPopRate");
    }

    std::vector<int> ratings;

private:
    host::Trackable _listener;
};

TEST_F(RateJourneyTest, FiveStarsLeadToTheStoreAndCloseThePopup) {
    game.Tap("Star5");
    // The popup stays for a moment after the tap, then closes and opens the store page.
    EXPECT_TRUE(game.Has("PanelPopRate"));
    game.Wait(0.6);
    EXPECT_FALSE(game.Has("PanelPopRate"));
    EXPECT_EQ(game.TakeOpenedUrls(), Strings{GameConfig::URL_Store()});
    // Two reports come in this order: the stars that were chosen, then a 0.
    EXPECT_EQ(ratings, (std::vector{5, 0}));
}

TEST_F(RateJourneyTest, FewerStarsAskWhySendTheAnswerAndGiveThanks) {
    EXPECT_FALSE(game.Has("BtnSubmit"));
    game.Drag("Star1", "Star3");
    game.Wait(1.5);
    // The rating is settled once the popup asks for the reason, so this tap must not change it.
    // The reports below still say 3.
    game.Tap("Star5");
    Write("InputContent", Message);
    Submit();
    EXPECT_EQ(ratings, (std::vector{3, 0}));
    EXPECT_EQ(game.TakeOpenedUrls(), Strings{});

    const Json record = Received().at(0);
    EXPECT_EQ(MessageOf(record), Message);
    // The popup sends through the same service as the form but marks its records with type 0,
    // where the form writes 1.
    EXPECT_TRUE(record["other_infor"].get<std::string>().ends_with(R"("feedback_type":0})"));
    game.Tap("PanelPopThanks/BtnOk");
    EXPECT_TRUE(game.CanTap("BtnRelax"));
}

}  // namespace

}  // namespace sumlace
