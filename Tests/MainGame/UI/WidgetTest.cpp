/*
 * Plays with single widgets as a user would, by presses, taps and passing time, and checks what
 * they show and report. The fixture's Show puts a template in the middle of the canvas, and Press,
 * Release and Tap each run frames, so touches go through the real input path. Many expectations
 * come in pairs, just before and just after a moment at which an animation or timer should end,
 * and the Advance values are chosen around those moments.
 */
#include <cerrno>
#include <cstring>
#include <system_error>

#include "Host/Controls/ScrollView.h"
#include "Host/Layout/GridLayoutGroup.h"
#include "Host/Runtime/Application.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/Extension/UIExtension.h"
#include "MainGame/UI/Frame/SafeAreaAdjust.h"
#include "MainGame/UI/Toast/ImgToast.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/CircularProgressCommon.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "MainGame/UI/Widgets/CoinItem.h"
#include "MainGame/UI/Widgets/SlideCommon.h"
#include "MainGame/UI/Widgets/SwitchBase.h"
#include "MainGame/UI/Widgets/TestOutline.h"
#include "Platform/Ads/AdPlugin.h"
#include "Tests/MainGame/UI/UITest.h"

namespace sumlace {
namespace {

using host::Vec2;
using WidgetTest = UITest;

TEST_F(WidgetTest, APressShrinksTheButtonAndHoldsItsPulse) {
    auto& button = *Show("ButtonPrimary").Get<BtnCommon>();
    const auto scale = [&] { return button.ImgBtnAnimation->Scale().x; };
    // One pulse peaks at 1.1 after a quarter of a second and is back at 1 before 1.25 seconds are
    // over.
    button.Animated();
    Advance(0.25);
    EXPECT_NEAR(scale(), 1.1f, 0.01f);
    Advance(1);
    EXPECT_EQ(scale(), 1);

    Press(Middle(button));
    // Held for longer than a pulse takes to come round, so a pulse that ran on would show in the
    // scale.
    Advance(1.5);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    // Disabled while the finger is down: the release must still bring the button back from 0.8 to
    // 1.
    button.Interactable(false);
    Release(Middle(button));
    Advance(0.25);
    EXPECT_EQ(scale(), 1);

    Press(Middle(button));
    EXPECT_TRUE(runtime->AdvanceUntil([&] { return scale() > 1.05f; }, 2)) << "a dead button pulses on";
    button.StopAdAnimation(true);
    EXPECT_EQ(scale(), 1);
}

TEST_F(WidgetTest, AVideoButtonReportsOnceOrSaysThatNoneIsReady) {
    platform::InstallAdPlugin();
    auto& button = *Show("ButtonGreen").Get<BtnCommon>();
    int rewards = 0;
    // Bound twice on purpose. The second listener must replace the first, or one tap would count
    // two rewards further down.
    for (int bindings = 0; bindings < 2; ++bindings) {
        button.AddRewardedVideoListener(
            RewardedVideoType::DailyAddLife, [&](bool earned) { rewards += earned; }, true);
    }
    Tap(Middle(button));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(host::Scene::FindComponent<ImgToast>()->TextContent->GetText(),
              LanguageService::Instance().GetText(GLanguageKey::toast_no_ad));

    // With the ad skipped the reward is given without a video, though not at once, hence the
    // second that passes.
    AdManager::Instance().CheatSkipAd = true;
    Tap(Middle(button));
    Advance(1);
    EXPECT_EQ(rewards, 1);

    button.RemoveRewardedVideoListener();
    Tap(Middle(button));
    Advance(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(WidgetTest, ASwitchReportsOnlyClicksThatWereAllowed) {
    auto& toggle = *Show("Switch").Get<SwitchBase>();
    const auto knobX = [&] { return toggle.SelectedIcon->Object().LocalPosition().x; };
    std::vector<bool> reported;
    toggle.OnSwitchValueChange.Add(this, [&](bool on) { reported.push_back(on); });
    EXPECT_EQ(knobX(), -28);
    // Sets the state directly: the knob jumps to 28 without sliding, and nothing is reported.
    toggle.InitData(true);
    EXPECT_EQ(knobX(), 28);
    EXPECT_EQ(toggle.BtnBg->GetColor(), toggle.BgOnColor);

    std::function<void(bool)> answer;
    // Keeps the answer for later, so the test decides when, and how often, the question raised by
    // the tap is answered.
    toggle.CheckIfCanSwitch = [&](bool, std::function<void(bool)> given) { answer = std::move(given); };
    Tap(Middle(toggle));
    answer(false);
    EXPECT_TRUE(toggle.On());
    // The same question is now answered with yes. The switch goes from on to off, slides its knob
    // within 0.3 seconds and reports false once.
    answer(true);
    Advance(0.3);
    EXPECT_EQ(knobX(), -28);
    EXPECT_EQ(reported, std::vector<bool>{false});

    toggle.Object().Destroy();
    // Lets the destruction take place; the late answer then finds no switch and must not add a
    // second report.
    Advance(0.1);
    answer(true);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(WidgetTest, TheRingStopsAtFullAndAReplacedAnimationStaysSilent) {
    const host::SceneObject& object = Show("ProgressRing");
    auto& ring = Part<CircularProgressCommon>(object, "ImgProgress");
    ring.SetProgressImmediate(0.25f);
    // A quarter of the ring puts the handle at its right edge, 110 from the centre.
    EXPECT_NEAR(object.FindDescendant("Handle")->LocalPosition().x, 110, 0.01f);

    std::vector<float> ends;
    ring.AddProgress(0.1f, 1, [&](float end) { ends.push_back(end); });
    Advance(0.5);
    // Halfway through, Progress still gives the value from before the animation.
    EXPECT_EQ(ring.Progress(), 0.25f);
    // Replaces the running animation, whose callback must not be called any more. 0.25 + 0.9 would
    // be 1.15, so the end is held at 1.
    ring.AddProgress(0.9f, 1, [&](float end) { ends.push_back(end); });
    Advance(1.1);
    EXPECT_EQ(ends, std::vector<float>{1});
    EXPECT_EQ(Part<ImgCommon>(object, "ImgProgress").FillAmount(), 1);
}

TEST_F(WidgetTest, TheStarStripTakesOneRating) {
    struct Case {
        float pressX;
        float releaseX;
        int stars;
    };
    // The release decides, not the press: 250 to 540 gives the three stars of the middle. A
    // release at 20, near the edge of the screen, still gives one star.
    for (const Case& c : {Case{780, 780, 5}, Case{540, 20, 1}, Case{250, 540, 3}}) {
        host::SceneObject& strip = Show("StarStrip");
        std::vector<int> ratings;
        strip.Get<SlideCommon>()->SlideFinishEvent.Add(this, [&](int stars) { ratings.push_back(stars); });
        Press({c.pressX, 960});
        // A cancelled touch gives no rating, and must not use up the one rating either.
        host::Input::CancelPointer();

        Press({c.pressX, 960});
        runtime->RunFrame([&] { host::Input::PointerMove({c.releaseX, 960}); });
        Release({c.releaseX, 960});
        // Comes after the rating was given, so it must add nothing to the list.
        Tap({400, 960});
        EXPECT_EQ(ratings, std::vector<int>{c.stars});
        strip.Destroy();
    }
}

TEST_F(WidgetTest, OnlyTheLinkOfATextOpensTheBrowser) {
    std::vector<std::string> opened;
    // Catches the address in a list in place of opening a browser.
    host::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const auto& text = Part<TextCommon>(Show("WidgetSheet"), "TextLink");
    EXPECT_EQ(text.DrawnText(), "Read the rules of the game");
    // Hits the plain words at the start of the line, while the next tap hits the link in the
    // middle. One opened address proves that the two are told apart.
    Tap({text.Object().ScreenRect().min.x + 30, Middle(text).y});
    Tap(Middle(text));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rules"});
}

TEST_F(WidgetTest, AnOutlineDrawsMoreCopiesTheWiderItIsAndTheTextLast) {
    auto& outline = host::Scene::Create("Text").Add<TestOutline>();
    const host::GlyphQuad glyph{.rect = {{0, 0}, {10, 20}}};
    // The copies grow with the distance and stop at 30, so a distance of 900 cannot flood the
    // mesh.
    for (const auto& [distance, copies] : {std::pair{0.0f, 1u}, {2.0f, 5u}, {5.0f, 9u}, {900.0f, 30u}}) {
        outline.EffectDistance = {distance, 0};
        std::vector quads{glyph};
        outline.ModifyMesh(quads);
        // One quad more than the copies: the unmoved glyph comes last and so is drawn over its
        // outline.
        ASSERT_EQ(quads.size(), copies + 1);
        EXPECT_EQ(quads.front().rect.min, (Vec2{distance, 0}));
        EXPECT_EQ(quads.back().rect, glyph.rect);
    }
}

TEST_F(WidgetTest, ASecondToastReplacesTheFirstForItsFullTime) {
    ToastManager::Instance().ShowToast("first");
    Advance(1);
    ToastManager::Instance().ShowToast("second");
    // This is 2.5 seconds after the first toast and 1.5 after the second. If the first timer still
    // ran, the text would have faded by now.
    Advance(1.5);
    const ImgToast& toast = *host::Scene::FindComponent<ImgToast>();
    EXPECT_EQ(toast.TextContent->GetText(), "second");
    EXPECT_GT(toast.Object().Get<host::CanvasGroup>()->Alpha(), 0.7f);
    // A toast lets touches through to what lies below; here nothing does, so the hit test gives
    // null.
    EXPECT_EQ(host::Input::HitTest(Middle(*toast.ImgToastBg)), nullptr);
    Advance(0.6);
    EXPECT_FALSE(toast.IsRunning());
}

// The one text names a full disk, so only a failure for want of room is told; the others stay in the log.
TEST_F(WidgetTest, ASaveThatFailsForWantOfRoomIsToldAndAnyOtherIsNot) {
    // The toast answers an event here, not a direct call to ShowToast.
    ToastManager::Instance().Init();
    // A full device and a used-up quota both count as want of room; a file that is too large does
    // not.
    const std::pair<int, bool> cases[] = {{ENOSPC, true},  {EDQUOT, true}, {EFBIG, false},
                                          {EACCES, false}, {EROFS, false}, {EIO, false}};
    for (const auto& [code, told] : cases) {
        SCOPED_TRACE(std::strerror(code));
        host::EventBus::Send(GEvent_Save_Failed{std::error_code(code, std::generic_category())});
        Advance(0.1);
        const ImgToast* toast = host::Scene::FindComponent<ImgToast>();
        // A toast may stay in the scene after its time, or not exist yet, so both its presence and
        // its running are asked.
        EXPECT_EQ(toast && toast->IsRunning(), told);
        if (told) {
            EXPECT_EQ(toast->TextContent->GetText(),
                      LanguageService::Instance().GetText(GLanguageKey::toast_save_disk_full));
        }
        // Outlasts a toast, so one that was told cannot pass for the answer to the next case.
        Advance(3);
    }
}

TEST_F(WidgetTest, TheBannerWritesLargeTotalsInThousands) {
    auto& banner = *Show("coinbanner").Get<CoinBanner>();
    // Thousands are cut off, not rounded: 12999 gives 12K. The short form starts at 10000, and the
    // largest int still fits.
    for (const auto& [coins, text] :
         {std::pair{9999, "9999"}, {10000, "10K"}, {12999, "12K"}, {2147483647, "2147483K"}}) {
        StatusUtil::Coin.Set(coins);
        banner.RefreshCoinCount(true);
        Advance(0.6);
        EXPECT_EQ(banner.TxtCoinCount->DrawnText(), text);
    }
}

TEST_F(WidgetTest, ACoinBurstCountsWhenTheFirstCoinLandsAndCallsBackAfterTheLast) {
    PoolManager::Instance().Init();
    CoinService::Instance().Init();
    // The banner comes from the setup above and not from Show, so without it this would use a null
    // pointer.
    CoinBanner& banner = *host::Scene::FindComponent<CoinBanner>();
    const auto flying = [&] { return banner.Object().GetAllInChildren<CoinItem>().size(); };
    const int before = banner.NowCoins;
    // The total rises before the animation starts, yet the banner holds on to its old number until
    // a coin lands.
    StatusUtil::Coin.Add(10);

    int calls = 0;
    YAnim::PlayCoinCollectAnim(10, [&] { ++calls; });
    // Ten coins are shown by nine flying items.
    EXPECT_EQ(flying(), 9u);
    Advance(0.7);
    EXPECT_EQ(banner.NowCoins, before);
    Advance(0.9);
    // After 1.6 seconds the full ten are counted and no item is left, but the callback waits a
    // little longer.
    EXPECT_EQ(banner.NowCoins, before + 10);
    EXPECT_EQ(flying(), 0u);
    EXPECT_EQ(calls, 0);
    Advance(0.15);
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, RotationsAndFlipsKeepTheirPace) {
    host::SceneObject& rays = host::Scene::Create("Rays");
    // Up is no direction for turning in the plane; the call logs one error and must not start a
    // rotation.
    YAnim::SelfRotateLoop2D(rays, YAnim::Diraction::up, 90);
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);

    int turns = 0;
    int flips = 0;
    YAnim::SelfRotateLoop2D(rays, YAnim::Diraction::anticlockwise, 90, [&] { ++turns; });
    YAnim::FlipCard2D(
        rays, [&] { ++flips; }, 360, 2, [&] { flips += 10; });
    // Nine seconds at 90 degrees make 810: two full turns and 90 over, which the last line sees as
    // -90.
    Advance(9);
    YAnim::DisableAnimation(rays, YAnim::AnimName::SelfRotateLoop2D);
    // The rotation was disabled, so these four seconds must change neither its count nor its
    // angle.
    Advance(4);
    EXPECT_EQ(turns, 2);
    // Two flips add 1 each, and the callback at the end adds 10 once.
    EXPECT_EQ(flips, 12);
    EXPECT_NEAR(rays.Rotation(), -90, 2);
}

TEST_F(WidgetTest, EdgeHelpersMeasureSidesInwardAndEndsOutward) {
    host::SceneObject& rect = Show("UILevelLayer");
    UIExtension::Border(rect, 1, 2, 3, 4);
    // The values stand for top, bottom, left and right: on the 1080 by 1920 canvas 1 gives 1919, 2
    // gives 2, 3 gives 3 and 4 gives 1076.
    EXPECT_EQ(rect.ScreenRect(), (host::Rect{{3, 2}, {1076, 1919}}));
    // Right moves inward, 1080 - 10 = 1070, but Top and Bottom move outward: 1920 + 280 = 2200,
    // and the lower edge goes to -5.
    UIExtension::Bottom(UIExtension::Top(UIExtension::Right(rect, 10), 280), 5);
    EXPECT_EQ(rect.ScreenRect(), (host::Rect{{3, -5}, {1070, 2200}}));
    EXPECT_EQ(UIExtension::Bottom(rect), 5);
}

TEST_F(WidgetTest, ScrollHelpersBringAnItemIntoView) {
    auto& scroll = *Show("ScrollingGrid").Get<host::ScrollView>();
    host::SceneObject& content = scroll.Content();
    // Enough items to make the content taller than the viewport, without which there would be
    // nothing to scroll.
    for (int count = 0; count < 40; ++count) host::Scene::Create("Item", &content);
    const auto itemRect = [&](size_t index) { return content.Children()[index]->ScreenRect(); };

    UIExtension::ScrollGridToItem(scroll, 9, 0.2f);
    Advance(1);
    // ScrollGridToItem brings the item's upper edge to that of the viewport, whereas ScrollToItem
    // below centres its item.
    EXPECT_NEAR(itemRect(9).max.y, scroll.Viewport().ScreenRect().max.y, 0.1f);
    UIExtension::ScrollToItem(scroll, *content.Children()[25]);
    Advance(1);
    EXPECT_NEAR(itemRect(25).Center().y, Middle(scroll).y, 0.1f);
}

TEST_F(WidgetTest, SafeAreaOverridesCountOnlyInTestBuilds) {
    // Set before the first check, to show that a product build ignores it and stays at 180.
    BannerAdjust::CheatBannerLayout() = 250;
    EXPECT_EQ(BannerAdjust::GetAdjustHeight(), 180);
    TestManager::Instance().Product = false;
    EXPECT_EQ(BannerAdjust::GetAdjustHeight(), 250);
    EXPECT_EQ(HeaderAdjust::GetAdjustHeight("iPhone16,1"), 126);
    EXPECT_EQ(FooterAdjust::GetAdjustHeight(), 1);
    // The screen size is taken up by the restart. On the taller screen the footer grows from 1 to
    // 100.
    options.screenSize = {1080, 2400};
    Restart();
    EXPECT_EQ(FooterAdjust::GetAdjustHeight(), 100);
}

}  // namespace
}  // namespace sumlace
