// The small popups that the services, or any screen, may put before the player.
#include "Host/Base/Files.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Firebase/FireBasePushManager.h"
#include "MainGame/Screens/Dialogs/PanelPopCommon.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

// Starts the game with a chosen update offer, or puts a common dialog on top of the current
// screen.
class DialogJourney : public GameTest {
protected:
    // Writes the offer to a file and points the remote configuration at it before launch. The text
    // goes into the JSON as it is, so it must hold no quotes or backslashes. A forced value of 1
    // leaves out the close button, 0 keeps it.
    void StartWithUpdate(int forced, const std::string& text = "<b>New</b>") {
        const auto file = host::Application::DataFolder() / "offer.json";
        host::WriteFileAtomically(file, R"({"UPDATE_WINDOW": {"upgdate_to_version": "9.0.0", "update_text": ")" + text +
                                            R"(", "forced_updating": )" + std::to_string(forced) + "}}");
        // The path is captured by value, since the hook runs after this lambda's surroundings may
        // have changed or ended.
        game.LaunchOptions().beforeStart = [file] {
            host::Settings::Override("services.remote_config_file", file.string());
        };
        StartAtHome();
        game.Until("PanelPopUpdate");
        // The popup has to last beyond its first appearance, so the tests look at it a second
        // later.
        game.Wait(1);
    }

    // Does not close a dialog asked for earlier; a test may go from one question to the next
    // without an answer.
    void Ask(const PanelPopCommonData& question) {
        game.Act([&] { UIController::TopController().PushPanel<PanelPopCommon>(UILevel::PopUI, false, question); });
    }

    host::Vec2 SizeOf(const std::string& target) { return game.Find(target).Size(); }
};

TEST_F(DialogJourney, AForcedUpdateOutlastsThePreloadAndLeadsOnlyToTheStore) {
    StartWithUpdate(1);
    EXPECT_EQ(game.TextOf("TextContent"), "<b>New</b>");
    game.Tap("BtnUpdate");
    EXPECT_EQ(game.TakeOpenedUrls(), std::vector{GameConfig::URL_Store()});
    EXPECT_FALSE(game.Has("BtnClose"));
    // Even after the visit to the store the popup stays and keeps the home screen out of reach.
    EXPECT_FALSE(game.CanTap("BtnRelax"));
}

TEST_F(DialogJourney, AnOptionalUpdateCanBeDismissed) {
    StartWithUpdate(0);
    game.Tap("PanelPopUpdate/BtnClose");
    EXPECT_TRUE(game.CanTap("BtnRelax"));
}

TEST_F(DialogJourney, TheUpdateNoteGetsTheHeightItNeedsUpToABoxThatKeepsTheButtonOnTheScreen) {
    std::string longNote;
    // The sentence has 30 characters, so the note comes to 1200, enough to reach the limit of 300.
    for (int sentence = 0; sentence < 40; ++sentence) longNote += "More puzzles and a new event. ";
    const struct {
        std::string note;
        float minHeight, maxHeight;
    } cases[] = {{"A new version is here.", 40, 80}, {longNote, 300, 300}};
    // Equal bounds demand an exact height, as for the long note; the short one may lie between 40
    // and 80.
    for (const auto& [note, minHeight, maxHeight] : cases) {
        SCOPED_TRACE(note.size());
        StartWithUpdate(0, note);
        EXPECT_GE(SizeOf("RTContent").y, minHeight);
        EXPECT_LE(SizeOf("RTContent").y, maxHeight);
        EXPECT_TRUE(game.CanTap("BtnUpdate"));
        // The offer is read at launch, so the next note needs a new start.
        game.Quit();
    }
}

TEST_F(DialogJourney, APushRewardIsPaidOnceHoweverOftenItIsTapped) {
    StartAtHome();
    const struct {
        TextDic message;
        int coins;
        float height;
    } cases[] = {{{{"type", "2"}}, 100, 948}, {{{"type", "2"}, {"coin", "50"}, {"desc", "Thanks"}}, 50, 1342}};
    for (const auto& reward : cases) {
        const int before = StatusUtil::Coin.Get();
        game.Act([&] { FireBasePushManager::Instance().HandlePushMsg(reward.message); });
        EXPECT_EQ(SizeOf("PanelPopBase").y, reward.height);
        EXPECT_EQ(game.TextOf("TxtCoinCount"), "x" + std::to_string(reward.coins));
        game.Tap("BtnClaim");
        // The second tap comes while the popup may still be closing and must not pay again. The
        // balance is compared with the one read at the start of the round.
        game.Tap("BtnClaim");
        game.Until([&] { return !game.Has("PanelPopPushReward"); }, "the popup to close");
        EXPECT_EQ(StatusUtil::Coin.Get(), before + reward.coins);
        EXPECT_FALSE(game.Has("coinbanner"));
    }
}

TEST_F(DialogJourney, TheConsentAndNotificationSheetsLetThePlayerOut) {
    StartAtHome();
    game.Open("PanelPopGDPR");
    game.Tap("BtnAccept");
    EXPECT_TRUE(StatusUtil::GDPR.Get() && StatusUtil::PopGDPR.Get());

    game.Open("PanelPopNotification");
    // The first tap turns the button into "OK" and the second closes the sheet. There is no close
    // button, so this is the way out.
    game.Tap("BtnNotification");
    EXPECT_EQ(game.TextOf("BtnNotification"), "OK");
    EXPECT_FALSE(game.Has("BtnClose"));
    game.Tap("BtnNotification");
    EXPECT_TRUE(game.CanTap("BtnRelax"));
}

TEST_F(DialogJourney, TheConsentSheetLeadsToThePrivacySettingsOrElseToThePolicy) {
    StartAtHome();
    game.Open("PanelPopGDPR");
    game.Tap("BtnMore");
    EXPECT_EQ(game.TakeOpenedUrls(), std::vector{GameConfig::URL_Privacy()});

    // The setting is applied by the launch hook, so it takes a restart to count.
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("ads.subject_to_consent", true); };
    game.Restart();
    game.Until("PanelHome");
    game.Until("AdConsent");  // asked for at once, the first time
    // Answers the form shown at launch, so that the one awaited after BtnMore is a new one.
    game.Tap("BtnAdConsent");
    game.Open("PanelPopGDPR");
    game.Tap("BtnMore");
    game.Until("AdConsent");
    EXPECT_TRUE(game.TakeOpenedUrls().empty());
}
TEST_F(DialogJourney, TheCommonDialogShowsWhatItsRecordHolds) {
    StartAtHome();
    // The same record is used throughout and gains one thing at a time, so each question also
    // holds what was set before it.
    PanelPopCommonData question;
    question.ContentLocalizationText = "game_restart_confirm";
    question.BtnAxis = PanelPopCommonData::Axis::Horizontal;
    Ask(question);
    // With neither label nor callback a button is left out, and without a title its bar shrinks to
    // 50.
    EXPECT_FALSE(game.Has("BtnSure") || game.Has("BtnCancel") || game.Has("RTTitleBg/TextTitle"));
    EXPECT_EQ(SizeOf("RTTitleBg").y, 50);

    // An empty callback is enough to bring up the button, with its default label. Alone in the row
    // it is 637 wide.
    question.CancelCallBack = [] {};
    Ask(question);
    EXPECT_EQ(game.TextOf("BtnCancel"), "Cancel");
    EXPECT_EQ(SizeOf("BtnCancel").x, 637);

    // A label without a callback is enough as well. Two buttons now share the row, so the width
    // falls to 408.
    question.SureLocalizationText = "common_yes";
    Ask(question);
    EXPECT_EQ(SizeOf("BtnSure").x, 408);
    EXPECT_GT(game.PointOf("BtnSure").x, game.PointOf("BtnCancel").x);

    // Stacked buttons get the full 637 again, and the order is now read from y instead of x.
    question.BtnAxis = PanelPopCommonData::Axis::Vertical;
    question.ExchangeBtn = true;
    Ask(question);
    EXPECT_EQ(SizeOf("BtnSure").x, 637);
    EXPECT_GT(game.PointOf("BtnSure").y, game.PointOf("BtnCancel").y);
}

TEST_F(DialogJourney, TheCommonDialogTakesOneClosingAnswer) {
    StartAtHome();
    std::string answers;
    PanelPopCommonData question;
    question.SureCallBack = [&] { answers += "sure "; };
    // Keeps the dialog open after Sure, so that answer may be given more than once.
    question.SureAutoClose = false;
    question.CancelCallBack = [&] { answers += "cancel "; };
    Ask(question);
    game.Tap("BtnSure");
    game.Wait(1);
    // Sure is heard a second time, then Cancel closes the dialog. The last tap follows without a
    // wait and must add nothing, so "cancel" appears once.
    for (const char* button : {"BtnSure", "BtnCancel", "BtnCancel"}) game.Tap(button);
    game.Wait(0.2);
    EXPECT_EQ(answers, "sure sure cancel ");
    EXPECT_FALSE(game.Has("PanelPopCommon"));
}

}  // namespace
}  // namespace sumlace
