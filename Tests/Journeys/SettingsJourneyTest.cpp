/*
 * Drives the settings popup and all that opens from it, from home and from over a board: switches,
 * languages, the About page, the developer tools, the exit viewer and the clearing of data. The
 * fixture's helpers bring the game to a known popup, and the tests then tap as a player would and
 * read the texts, sounds, saved values and journals that result. Saved values are the shared
 * state: they are set before a start to shape it, and read again after quitting to show what
 * lasted. Sounds, opened links and errors pile up until they are taken, so a test drops the old
 * ones before it counts.
 */
#include <algorithm>

#include "Host/Base/Files.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Dropdown.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/ScrollView.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Screens/Settings/CellLanguage.h"
#include "MainGame/Screens/Settings/PanelPopSetting.h"
#include "MainGame/UI/Frame/SafeAreaAdjust.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/SwitchBase.h"
#include "Platform/Analytics/Journal.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class SettingsJourneyTest : public GameTest {
protected:
    void StartInSettings() {
        StartAtHome();
        OpenSettingsFromHome();
        // Drops the sounds of the way in, so a test's first TakeSounds holds only what its own
        // taps made. StartInSettingsOverAGame does not do this.
        game.TakeSounds();
    }

    void StartInSettingsOverAGame() {
        StartAtHome();
        OpenSettingsOverAGame();
    }

    /// From the home screen into a Relax board, and its settings.
    void OpenSettingsOverAGame() {
        game.Wait(2);
        game.Tap("BtnRelax");
        game.Until("PanelGame");
        game.Wait(3);
        TapAndWait("PanelGame/BtnSetting");
    }

    host::SceneObject& RowOf(GLanguage language) {
        const auto rows = game.Find("ScrollViewLanguage").GetAllInChildren<CellLanguage>();
        // Dereferences the result without a check, so the language list must be open and must have
        // a row for the language.
        return (*std::ranges::find(rows, language, &CellLanguage::Language))->Object();
    }

    void SelectLanguage(GLanguage language) {
        TapAndWait("BtnLanguage");
        // The row has to be scrolled into view before it can be tapped. Its rectangle is asked for
        // again afterwards, because the scrolling has moved it.
        game.Act(
            [&] { game.Find("ScrollViewLanguage").Get<host::ScrollView>()->Reveal(RowOf(language).ScreenRect()); });
        game.TapAt(RowOf(language).ScreenRect().Center());
    }

    // SelectLanguage only marks a row and leaves the list open. The choice takes effect with
    // BtnSave.
    void ChangeLanguage(GLanguage language) {
        SelectLanguage(language);
        TapAndWait("BtnSave");
    }

    /// All that the open panels say, also where it is covered.
    static Strings ShownTexts() {
        Strings texts;
        for (const host::Text* text : UIKit::Root().Object().GetAllInChildren<host::Text>()) {
            // The path goes in with the text, so two lists are equal only if the same objects say
            // the same things in the same order.
            if (text->IsRunning()) texts.push_back(text->Object().Path() + ": " + text->GetText());
        }
        return texts;
    }

    void TapAboutParts(const std::string& taps) {
        for (const char tap : taps) {
            // The letters are t for the title, i for the icon and anything else, written as n, for
            // the app's name. No wait comes between the taps.
            game.Tap(tap == 't' ? "PanelPopAbout/TextTitle" : tap == 'i' ? "RTApp/ImgIcon" : "RTApp/TextContent");
        }
    }
};

TEST_F(SettingsJourneyTest, SwitchesSaveAtOnceAndOnlyTurningOnIsHeardOrFelt) {
    StartInSettings();
    int vibrations = 0;
    // Vibrations are seen only through the log, so it has to be on before the first switch is
    // tapped. The listener is declared after the counter and so is destroyed before it.
    host::Log::SetEnabled(true);
    const host::Trackable listener;
    host::Log::Listen(listener,
                      [&](const host::LogEntry& entry) { vibrations += entry.message.ends_with("Vibrate(50)"); });

    TapAndWait("SwitchSound");
    TapAndWait("SwitchVibrate");
    EXPECT_EQ(game.TakeSounds(), Strings{});
    EXPECT_EQ(vibrations, 0);

    // A tap on the row's title works the switch as well. Two switches go on here, and the result
    // is one sound and one vibration, not two of each.
    TapAndWait("BtnSound/TextTitle");
    TapAndWait("SwitchVibrate");
    EXPECT_EQ(game.TakeSounds(), Strings{"click_btn_0"});
    EXPECT_EQ(vibrations, 1);

    // Leaves the two switches in different states, sound off and vibration on, so a mix-up between
    // the saved values would show after the restart.
    TapAndWait("SwitchSound");
    game.Quit();
    StartInSettings();
    EXPECT_FALSE(game.Find("SwitchSound").Get<SwitchBase>()->On());
    EXPECT_TRUE(game.Find("SwitchVibrate").Get<SwitchBase>()->On());
    TapAndWait("BtnAbout");
    EXPECT_EQ(game.TakeSounds(), Strings{});
}

TEST_F(SettingsJourneyTest, TheCoinBannerShowsOverTheSettingsButNotOverWhatTheyOpen) {
    StartInSettings();
    for (const std::string entry : {"Statistics", "Language", "Feedback", "About"}) {
        // From the second round on, this also checks that the banner came back when the popup
        // before it closed. The check after the loop does so for the last one.
        EXPECT_TRUE(game.Has("TxtCoinCount")) << entry;
        TapAndWait("Btn" + entry);
        EXPECT_FALSE(game.Has("TxtCoinCount")) << entry;
        TapAndWait("PanelPop" + entry + "/BtnClose");
    }
    EXPECT_TRUE(game.Has("TxtCoinCount"));
    TapAndWait("PanelPopSettingNew/BtnClose");
    EXPECT_FALSE(game.Has("TxtCoinCount"));
}

// The screen beneath still shows through the dim, and the banner must not sit on its buttons, its logo or anything
// else that it draws over its background, nor under the banner ad, which lies over it all.
TEST_F(SettingsJourneyTest, TheCoinBannerCoversNeitherTheCardNorAButtonOfTheScreenBeneath) {
    // A tester's card, taller by the developer buttons, and home with the event's card may leave no room that nothing
    // is drawn on: then only the buttons and the texts of the screen beneath are kept free. Over a board on the shorter
    // screen a tester's card leaves no room clear of both those and the banner ad, and the ad wins.
    const auto expectClear = [&](const std::string& screen, bool roomForAll, bool roomForButtons) {
        const host::Rect banner = game.Find("CoinBanner").ScreenRect();
        EXPECT_TRUE(banner.Intersection(game.Find("PanelPopSettingNew/ImgPopBehand").ScreenRect()).IsEmpty());
        const host::Rect whole{{0, 0}, host::Screen::Size()};
        // An intersection equal to the banner itself means that no part of it hangs over the edge
        // of the screen.
        EXPECT_EQ(banner.Intersection(whole), banner);
        // A failed ASSERT leaves only this lambda. The rest of the checks for this screen are
        // skipped, and the test goes on with the next one.
        ASSERT_TRUE(game.Has("AdBanner"));
        EXPECT_TRUE(banner.Intersection(game.Find("AdBanner").ScreenRect()).IsEmpty());
        for (const host::Button* button : game.Find(screen).GetAllInChildren<host::Button>()) {
            if (!button->IsRunning() || !roomForButtons) continue;
            EXPECT_TRUE(banner.Intersection(button->Object().ScreenRect()).IsEmpty()) << button->Object().Path();
        }
        for (const host::Graphic* graphic : game.Find(screen).GetAllInChildren<host::Graphic>()) {
            const host::Rect drawn = graphic->Object().ScreenRect();
            // With room for everything, each graphic must stay free. With room only for the
            // buttons, as over home with the event's card, pictures may be covered but texts may
            // not. With room for neither, nothing is compared here.
            const bool mayBeCovered = !roomForButtons || (!roomForAll && !graphic->Object().Get<host::Text>());
            // A graphic that fills the whole screen is taken as the background, which the banner
            // may lie on.
            if (!graphic->IsRunning() || drawn.Intersection(whole) == whole || mayBeCovered) continue;
            EXPECT_TRUE(banner.Intersection(drawn).IsEmpty()) << graphic->Object().Path();
        }
        // Placed for the card as the popup shows it, so placing it again moves nothing.
        game.Act([] { CoinService::Instance().RefreshShowState(); });
        EXPECT_EQ(game.Find("CoinBanner").ScreenRect(), banner);
    };
    for (const bool eventCard : {false, true}) {
        for (const bool testBuild : {false, true}) {
            for (const float height : {1920.f, 2400.f}) {
                SCOPED_TRACE(testing::Message() << height << (testBuild ? " in a test build" : "")
                                                << (eventCard ? " with the event's card" : ""));
                game.LaunchOptions().testBuild = testBuild;
                LaunchOnScreenOfHeight(height);
                if (eventCard) {
                    StatusUtil::RelaxGameCount.Set(10);
                    StatusUtil::IsCurrentEventEntered.Set(true);
                }
                StartInSettings();
                // Without this a height that did not take effect would go unnoticed, and both
                // rounds would test the same screen.
                ASSERT_EQ(host::Screen::Size().y, height);
                const bool roomOverHome = !testBuild && !eventCard;
                expectClear("PanelHome", roomOverHome, true);
                // Back from a popup that hid it.
                TapAndWait("BtnStatistics");
                TapAndWait("PanelPopStatistics/BtnClose");
                expectClear("PanelHome", roomOverHome, true);
                TapAndWait("PanelPopSettingNew/BtnClose");
                OpenSettingsOverAGame();
                // A normal build must keep clear of everything over a board, with or without the
                // event's card. A test build keeps the buttons and texts free at 2400, and at 1920
                // only the card, the ad and the screen's edges are checked.
                expectClear("PanelGame", !testBuild, !testBuild || height > 1920);
            }
        }
    }
}

// A text that failed to follow the change would differ from what a fresh start in that language shows.
TEST_F(SettingsJourneyTest, HomeFollowsANewLanguageAsIfItHadStartedInIt) {
    StatusUtil::RelaxGameCount.Set(12);
    StatusUtil::ClassicGameEasyCount.Set(12);
    StatusUtil::IsCurrentEventEntered.Set(true);
    StartInSettings();
    ChangeLanguage(GLanguage::Russian);
    // Makes sure that the change took place. Had it failed, both lists would be in the old
    // language and would still agree.
    EXPECT_EQ(game.TextOf("PanelPopSettingNew/RTTitleBg"), "Настройки");
    const Strings followed = ShownTexts();

    // The settings are open again when the second list is taken, as they were for the first, so
    // both cover the same panels.
    game.Quit();
    StartInSettings();
    EXPECT_EQ(followed, ShownTexts());
}

TEST_F(SettingsJourneyTest, AGameFollowsANewLanguageAsIfItHadStartedInIt) {
    StartInSettingsOverAGame();
    ChangeLanguage(GLanguage::Russian);
    const Strings followed = ShownTexts();

    // Leaves the board and opens it anew without restarting the game, so the second list comes
    // from a board entered when Russian was already chosen.
    TapAndWait("PanelPopSettingNew/BtnClose");
    TapAndWait("BtnClassicBack");
    game.Until("PanelHome");
    OpenSettingsOverAGame();
    EXPECT_EQ(followed, ShownTexts());
}

TEST_F(SettingsJourneyTest, EveryLanguageCanBeChosenAndFitsEverySettingsPopup) {
    StartInSettings();
    const auto expectReadable = [] {
        // Looks only at the top panel, so it has to be called once for each popup, while that
        // popup is open.
        for (const host::Text* text : UIKit::GetTopPanel()->Object().GetAllInChildren<host::Text>()) {
            if (!text->IsRunning()) continue;
            // DrawnText is what fits on the screen, so an ending in dots there marks a text that
            // was cut short. The message gives the full text.
            EXPECT_FALSE(text->DrawnText().ends_with("...") || text->HasMissingGlyphs()) << text->GetText();
        }
    };
    int languages = 0;
    for (const LanguagesettingTemplate& row : TemplateService::Instance().GetLanguagesettingTemplate()) {
        SCOPED_TRACE(row.LanguageName);
        ++languages;
        ChangeLanguage(row.Language);
        // If the language had not changed, the checks below would pass on the old one's texts
        // without testing this row.
        ASSERT_EQ(StatusUtil::CurLanguage.Get(), row.Language);
        expectReadable();
        for (const char* popup : {"PanelPopAbout", "PanelPopFeedback", "PanelPopRate", "PanelPopThanks"}) {
            game.Open(popup);
            expectReadable();
            game.Act([] { UIKit::GetTopPanel()->CloseSelf(); });
        }
    }
    // An empty or shortened table would run the loop too seldom and pass. The count rules that
    // out.
    EXPECT_EQ(languages, 26);
}

TEST_F(SettingsJourneyTest, OnlySavingAnotherLanguageChangesAnything) {
    StartInSettings();
    int changes = 0;
    const host::Trackable listener;
    host::EventBus::Register<GEvent_Language_Change>(listener, [&](const auto&) { ++changes; });

    SelectLanguage(GLanguage::Thai);
    EXPECT_TRUE(game.CanTap("ImgSelect"));
    // Closing throws away the marked Thai. The second visit then saves without a new choice, which
    // must not send the event either, so the count stays 0 after both.
    TapAndWait("PanelPopLanguage/BtnClose");
    TapAndWait("BtnLanguage");
    TapAndWait("BtnSave");
    EXPECT_EQ(StatusUtil::CurLanguage.Get(), GLanguage::English);
    EXPECT_EQ(changes, 0);
}

TEST_F(SettingsJourneyTest, TheLanguageListOpensAtTheCurrentLanguage) {
    StartInSettings();
    // Each row is 190 high. German has two rows above it and scrolls by 380. Chinese would go
    // further, but stops at 26 * 190 - 736 = 4204. With no language set, the list stays at the top
    // and no row is marked.
    const std::pair<GLanguage, float> cases[] = {{GLanguage::German, 2 * 190},
                                                 {GLanguage::Chinese, 26 * 190 - 736},  // no further than its end
                                                 {GLanguage::None, 0}};
    for (const auto& [language, scrolled] : cases) {
        StatusUtil::CurLanguage.Set(language);
        TapAndWait("BtnLanguage");
        EXPECT_NEAR(game.Find("ScrollViewLanguage/Content").AnchoredPosition().y, scrolled, 0.5);
        EXPECT_EQ(game.CanTap("ImgSelect"), language != GLanguage::None);
        TapAndWait("PanelPopLanguage/BtnClose");
    }
}

TEST_F(SettingsJourneyTest, AboutLinksToThePagesAndOffersConsentOnlyToThoseWhoWereAsked) {
    // The override goes in through beforeStart, so it is in place when the game comes up.
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("ads.subject_to_consent", true); };
    StartInSettings();
    StatusUtil::PopGDPR.Set(false);
    TapAndWait("BtnAbout");
    EXPECT_EQ(game.TextOf("RTApp/TextContent"), "Sumlace v" + host::Application::Version());
    EXPECT_FALSE(game.Has("BtnPrivacySetting"));

    // Clears the sound of opening About. The three links that follow open three pages but make
    // just one click between them.
    game.TakeSounds();
    for (const char* link : {"BtnTerm", "BtnPrivacy", "BtnUpgrade"}) TapAndWait(link);
    EXPECT_EQ(game.TakeOpenedUrls(),
              (Strings{GameConfig::URL_Terms(), GameConfig::URL_Privacy(), GameConfig::URL_Store()}));
    EXPECT_EQ(game.TakeSounds(), Strings{"click"});

    StatusUtil::PopGDPR.Set(true);
    // About was open when the flag changed, so it is closed and opened again before its consent
    // button is looked for.
    TapAndWait("PanelPopAbout/BtnClose");
    TapAndWait("BtnAbout");
    TapAndWait("BtnPrivacySetting");
    EXPECT_TRUE(game.Has("AdConsent"));
}

TEST_F(SettingsJourneyTest, TheTapsThatUnlockTheDeveloperToolsAreASetting) {
    // In the letters of TapAboutParts: icon, icon, title, name, icon, title, title, name.
    const std::string builtIn = "iitnittn";
    struct Case {
        std::optional<std::string> setting;
        std::string taps;
        bool unlocks;
    };
    // The cases share one run of the game and an override stays in force, so those without a
    // setting must come first. In the third, the third i is wrong and clears the attempt without
    // starting a new one, so the remaining taps are one i short. In the fourth, the wrong n clears
    // it and the full row follows.
    const Case cases[] = {
        {std::nullopt, builtIn, true},
        {std::nullopt, "iitnitt", false},
        {std::nullopt, "ii" + builtIn, false},  // the wrong tap is not the first of the next attempt
        {std::nullopt, "iin" + builtIn, true},
        {"TitleClick AppNameClick AppNameClick", builtIn, false},
        {"TitleClick AppNameClick AppNameClick", "tnn", true},
        {"TitleClick Misspelt", "tt", false},
        {"", builtIn, false},
    };
    StartInSettings();
    EXPECT_FALSE(game.Has("BtnCheat"));
    for (const Case& test : cases) {
        // An unlock in an earlier case has set this to false, and it would make every later case
        // look unlocked.
        TestManager::Instance().Product = true;
        if (test.setting) host::Settings::Override("build.unlock_taps", *test.setting);
        TapAndWait("BtnAbout");
        TapAboutParts(test.taps);
        EXPECT_EQ(!TestManager::Instance().Product, test.unlocks)
            << test.setting.value_or("default") << ", " << test.taps;
        TapAndWait("PanelPopAbout/BtnClose");
    }
}

TEST_F(SettingsJourneyTest, UnlockingShowsTheDeveloperButtonsUntilTheAppEnds) {
    StartInSettings();
    TapAndWait("BtnAbout");
    TapAboutParts("iitnittn");
    TapAndWait("PanelPopAbout/BtnClose");
    // The settings were open before the unlock, so they are closed and opened again to show the
    // developer buttons.
    TapAndWait("PanelPopSettingNew/BtnClose");
    TapAndWait("BtnSetting");
    TapAndWait("BtnCheatRV");
    EXPECT_TRUE(AdManager::Instance().CheatSkipAd);

    // The tools were unlocked for that run only: nothing saved brings the button back after a new
    // start.
    game.Quit();
    StartInSettings();
    EXPECT_FALSE(game.Has("BtnCheatRV"));
}

TEST_F(SettingsJourneyTest, DeveloperButtonsFinishTheLevel) {
    // In a test build the developer buttons are there from the start, without the taps on About.
    game.LaunchOptions().testBuild = true;
    for (const char* button : {"BtnCheatComplete", "BtnCheatAutoSolve"}) {
        StartInSettingsOverAGame();
        game.Tap(std::string("DeveloperButtons/") + button);
        // Until throws when the panel does not come. Catching that here lets the other button
        // still be tried, and the quit below gives it a fresh board.
        EXPECT_NO_THROW(game.Until("PanelPopGameComplete")) << button;
        game.Quit();
    }
}

TEST_F(SettingsJourneyTest, TextThatIsNoNumberInADeveloperFieldChangesNothing) {
    game.LaunchOptions().testBuild = true;
    StatusUtil::Coin.Set(100);
    StartInSettings();
    TapAndWait("BtnCheat");
    // Kept as it was before any typing, because the check further down is that this value has not
    // moved.
    const int bannerHeight = BannerAdjust::CheatBannerLayout();
    const auto enter = [&](const std::string& field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
    };

    enter("InputFieldJumpLevel", "twelve");
    game.Tap("BtnCheatJumpLevel");
    // Begins with a valid number, as 7 7 below does, so a reader that stops at the first bad
    // character would add 12 coins.
    enter("InputFieldAddCoin", "12x");
    game.Tap("BtnCheatAddCoin");
    enter("InputFieldStatistics", "7 7");
    game.Tap("BtnCheatStatisticsConfirm");
    enter("InputFieldBannerLayout", "tall");
    game.Tap("BtnCheatBannerLayout");
    enter("InputFieldDailyStartLevel", "soon");
    // The end is a good date and only the start is not. One bad field must be enough to stop the
    // whole range.
    enter("InputFieldDailyEndLevel", "2024-5-31");
    game.Tap("BtnCheatFinishDaily");
    game.Wait(1);
    EXPECT_TRUE(game.Has("PanelPopCheat"));
    EXPECT_FALSE(game.Has("PanelGame"));
    EXPECT_EQ(StatusUtil::Coin.Get(), 100);
    EXPECT_EQ(StatusUtil::ClassicGameEasyCount.Get(), 0);
    EXPECT_EQ(BannerAdjust::CheatBannerLayout(), bannerHeight);
    EXPECT_EQ(DailyService::Instance().GetCompleteLevelCount(), 0) << "no year has a Daily row";

    // The same buttons with numbers do their work.
    game.Tap("InputFieldStatistics");
    // SetValue replaces what the typing above left in the field, where more typing might add to
    // it.
    game.Act([&] { game.Find("InputFieldStatistics").Get<host::InputField>()->SetValue("7"); });
    game.Tap("BtnCheatStatisticsConfirm");
    EXPECT_EQ(StatusUtil::ClassicGameEasyCount.Get(), 7);
    // Only the start is set anew. The end still holds 2024-5-31 from before, and both ends count,
    // which gives days 30 and 31.
    game.Act([&] { game.Find("InputFieldDailyStartLevel").Get<host::InputField>()->SetValue("2024-5-30"); });
    game.Tap("BtnCheatFinishDaily");
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2024, 5), (std::vector{30, 31}));
    // A negative amount is a number too and takes coins away: 100 - 50 = 50. This button also
    // closes the popup, so it comes last.
    game.Act([&] { game.Find("InputFieldAddCoin").Get<host::InputField>()->SetValue("-50"); });
    game.Tap("BtnCheatAddCoin");
    game.Wait(1);
    EXPECT_EQ(StatusUtil::Coin.Get(), 50);
    EXPECT_FALSE(game.Has("PanelPopCheat"));
}

TEST_F(SettingsJourneyTest, DeveloperFieldsKeepToTheirRanges) {
    game.LaunchOptions().testBuild = true;
    StartInSettings();
    TapAndWait("BtnCheat");
    const auto set = [&](const std::string& field, const std::string& text) {
        game.Act([&] { game.Find(field).Get<host::InputField>()->SetValue(text); });
    };

    // Both are numbers, so they pass as text, but no level has them and no board may open.
    for (const char* level : {"0", "-3"}) {
        set("InputFieldJumpLevel", level);
        game.Tap("BtnCheatJumpLevel");
        game.Wait(1);
        EXPECT_FALSE(game.Has("PanelGame")) << level;
    }

    const auto recordedDays = [] {
        size_t days = 0;
        // The years reach beyond every range used below on both sides, so a day recorded outside
        // the Daily levels would be counted too.
        for (int year = 2023; year <= 2031; ++year) {
            for (int month = 1; month <= 12; ++month)
                days += DailyService::Instance().GetCompleteDaysList(year, month).size();
        }
        return static_cast<int>(days);
    };
    // Only the days that have a Daily level are recorded, and none when the range is the wrong way round.
    const struct {
        const char* start;
        const char* end;
        // A running total, since nothing is cleared between the rounds. The second range gives the
        // 245 days from May to December 2024 and the 365 of 2025, 610 in all. The third asks for a
        // day that is already recorded, so the total stays at 610.
        int recorded;
    } ranges[] = {{"2025-3-5", "2025-3-1", 0}, {"2024-4-1", "2030-1-1", 245 + 365}, {"2025-1-1", "2025-1-1", 610}};
    for (const auto& range : ranges) {
        set("InputFieldDailyStartLevel", range.start);
        set("InputFieldDailyEndLevel", range.end);
        game.Tap("BtnCheatFinishDaily");
        EXPECT_EQ(recordedDays(), range.recorded) << range.start;
    }
    // These four months mark the edges: nothing in April 2024, all of May 2024, all of December
    // 2025 and nothing in January 2026.
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2024, 4), std::vector<int>());
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2024, 5).size(), 31u);
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2025, 12).size(), 31u);
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2026, 1), std::vector<int>());

    game.Act([&] {
        auto& options = *game.Find("DropdownStatistics").Get<host::Dropdown>();
        for (int index = 0; index < static_cast<int>(options.Options().size()); ++index) {
            // Picks the option by its label, so the test does not depend on its place in the list.
            if (options.Options()[index] == "AddHint") options.SetValue(index);
        }
    });
    set("InputFieldStatistics", "500");
    game.Tap("BtnCheatStatisticsConfirm");
    // 500 is a number but above the limit, so it is cut to 99 and not refused.
    EXPECT_EQ(StatusUtil::Hint.Get(), 99);
    EXPECT_TRUE(game.Has("PanelPopCheat"));
}

TEST_F(SettingsJourneyTest, TheExitViewerReportsEachAbnormalExitOnce) {
    // Newest first, as the phone keeps them: a low-memory kill, a user's stop, a crash and a normal end reported
    // before, and a crash that came without a time.
    host::WriteFileAtomically(game.LaunchOptions().dataFolder / "exits.json", R"({"running": false, "exits": [
        {"timeStamp": "1749988900000", "exitType": 3, "exitDes": "low memory"},
        {"timeStamp": "1749988800000", "exitType": 10, "exitDes": "user requested"},
        {"timeStamp": "1749988700000", "exitType": 4, "exitDes": "crash"},
        {"timeStamp": "1749988600000", "exitType": 1, "exitDes": "exit self"},
        {"timeStamp": "0", "exitType": 5, "exitDes": "native crash"}]})");
    // The crash and the normal end count as reported already, so two of the three abnormal exits
    // are still due.
    StatusUtil::ExitInfo.Set({1749988700000, 1749988600000});
    const auto timesReported = [] {
        const std::string journal = host::ReadFile(platform::Journal::FileOf("firebase")).value_or("");
        int count = 0;
        // Moves one character past each hit, so every entry is counted once. A journal that cannot
        // be read gives 0.
        for (size_t at = 0; (at = journal.find("\"ExitInfo\"", at)) != std::string::npos; ++at) ++count;
        return count;
    };
    /// Each line's reason, marked "!" when it is red.
    const auto lines = [&](const std::string& scroll) {
        Strings result;
        for (const host::Text* text : game.Find(scroll).GetAllInChildren<host::Text>()) {
            const std::string& line = text->GetText();
            // The reason is what follows the last separator, so the parts of the line before it do
            // not matter.
            const std::string reason = line.substr(line.rfind(" : ") + 3);
            result.push_back(text->GetColor() == host::Color{1, 0, 0, 1} ? "!" + reason : reason);
        }
        return result;
    };
    StartAtHome();
    game.Open("PanelPopExitReason");
    game.Wait(1);
    // The first list holds every exit in the order of the file, the abnormal ones in red. The
    // second holds the abnormal ones still to be reported, the third those reported before. The
    // user's stop is neither, so it shows only in the first.
    EXPECT_EQ(lines("ScrollAll"), (Strings{"!low memory", "user requested", "!crash", "exit self", "!native crash"}));
    EXPECT_EQ(lines("ScrollEx"), (Strings{"low memory", "native crash"}));
    EXPECT_EQ(lines("ScrollLogged"), (Strings{"crash", "exit self"}));

    game.Tap("PanelPopExitReason/BtnClear");
    // The second tap must find nothing left to do. If it reported again, the count below would be
    // 4.
    game.Tap("PanelPopExitReason/BtnClear");
    game.Wait(1);
    EXPECT_EQ(timesReported(), 2);
    // The times now reported are added behind the old ones in the order of the list. The exit
    // without a time is kept as 0, and the user's stop is not recorded.
    EXPECT_EQ(StatusUtil::ExitInfo.Get(), (std::vector<int64_t>{1749988700000, 1749988600000, 1749988900000, 0}));
    EXPECT_EQ(lines("ScrollEx").size(), 2u) << "the lists stay as they were until the viewer opens again";
}

TEST_F(SettingsJourneyTest, ClearingDataInMidGameLeavesNothingBehindAndFollowsNoLink) {
    game.LaunchOptions().testBuild = true;
    StatusUtil::Coin.Set(777);
    StartInSettingsOverAGame();
    // A copy: the application's own path ends with the game, and the folder is read after quitting it.
    const fs::path data = host::Application::DataFolder();  // NOLINT(performance-unnecessary-copy-initialization)
    const host::TemporaryFolder outside;
    host::WriteFileAtomically(outside.Path() / "letter.txt", "dear");
    fs::create_directory_symlink(outside.Path(), data / "folder-link");
    // Creating this link needs the Services folder, which the running game must have made by now.
    // It checks that links deeper down are not followed either.
    fs::create_directory_symlink(outside.Path(), data / "Services" / "deeper-link");
    fs::create_symlink(outside.Path() / "letter.txt", data / "file-link");

    game.Tap("BtnCheatClearData");
    // The button only asks for the end, and Quit carries it out. The folder is looked at after
    // that, so anything written while the game closes would be found.
    EXPECT_TRUE(host::Application::IsQuitRequested());
    game.Quit();
    EXPECT_TRUE(fs::is_empty(data));
    // The links had to go, or the folder would not be empty, but what they point to must remain.
    EXPECT_EQ(host::ReadFile(outside.Path() / "letter.txt"), "dear");

    game.Start();
    // With its data gone the game starts as if for the first time and shows the notice again.
    game.Until("PanelPopPersonalize");
    EXPECT_NE(StatusUtil::Coin.Get(), 777);
}

TEST_F(SettingsJourneyTest, TheFullScreenSheetTogglesByRowAndSlidesInAndOut) {
    StartAtHome();
    game.Open("PanelPopSetting");
    // A handle and not a plain pointer, because it can still be asked at the end whether the panel
    // exists.
    const host::Handle sheet = UIKit::GetPanel<PanelPopSetting>();
    game.Act([&] { sheet->ShowAni(); });
    // Read before any time has passed: the sheet begins far below its place and reaches 0 within a
    // second.
    EXPECT_LT(game.Find("ElementHolder").AnchoredPosition().y, -500);
    game.Wait(1);
    EXPECT_EQ(game.Find("ElementHolder").AnchoredPosition().y, 0);

    game.TakeSounds();
    TapAndWait("CellVibrate");
    TapAndWait("CellSound");
    // Both go off here and one click is heard, unlike in the other settings popup, where turning
    // off is silent.
    EXPECT_EQ(game.TakeSounds(), Strings{"click_btn_0"});
    EXPECT_FALSE(StatusUtil::SoundOn.Get() || StatusUtil::VibrateOn.Get());
    EXPECT_EQ(game.Find("CellSound/ImgIcon").Get<ImgCommon>()->GetSprite().Name(), "ic_sound_off");

    game.Act([&] { sheet->HideAni(); });
    // Sliding out also ends the panel, so the handle is empty once the animation has had its
    // second.
    game.Wait(1);
    EXPECT_FALSE(sheet);
}

}  // namespace

}  // namespace sumlace
