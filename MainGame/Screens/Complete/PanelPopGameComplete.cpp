// Opening the popup, and its buttons. Goals, stars and ranks are in PanelPopGameCompleteRank.cpp.
#include "MainGame/Screens/Complete/PanelPopGameComplete.h"

#include <algorithm>
#include <utility>

#include "Host/Base/Strings.h"
#include "Host/Controls/ScrollView.h"
#include "Host/Effects/ClipPlayer.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Complete/GoalRow.h"
#include "MainGame/Screens/Complete/PanelPopLevelChoose.h"
#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"
#include "MainGame/Screens/Settings/PanelPopRate.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr double SecondsForAdToAppear = 0.3;
constexpr float RayDegreesPerSecond = 90;

UIData Sample() {
    // 48 seconds against 75 and a score above 90, so the sample shows the faster time and the
    // glow.
    return PanelPopGameCompleteData{.gameRank = "92", .gamePlayTime = 48, .averageTime = 75};
}

/// A player who has only ever pressed Next is shown the way home once, at a moment that is set remotely: when the
/// Relax count first reaches it. A chosen difficulty may carry the count past it, and that counts as reaching it.
bool IsDueAtHome() {
    const int moment = FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::ab_back_home);
    // -1 turns the offer off altogether, and once the home button has been marked as shown it
    // isn't due again.
    if (moment == -1 || StatusUtil::IsShowedHome.Get()) return false;
    if (moment >= 1) {
        const LevelManager& levels = LevelManager::Instance();
        // True for the one completion that crosses the moment. With a moment of 5 and a count
        // going from 3 to 6, 3 < 5 <= 6 holds; at the next completion the count before is 6, and
        // it no longer does.
        return levels.GetGameIndexBeforeLastCompletion(GameType::Relax) < moment &&
               moment <= levels.GetGameIndexByGameType(GameType::Relax);
    }
    // Only 0 and numbers below -1 get here. 0 waits until the tutorial levels are completed, while
    // -2, for one, is due at once.
    return moment < 0 || ReadTutorialCompleted() >= GameConfig::TutorialLevelCount;
}

}  // namespace

SUMLACE_PANEL(PanelPopGameComplete, Sample);

void PanelPopGameComplete::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("CellOwlBadgeRank", _cellOwlBadgeRank);
    bind("CellCompleteStatistics", _cellCompleteStatistics);
    bind("TxtRankInfo", _txtRankInfo);
    bind("TxtGameMode", _txtGameMode);
    bind("ImgGiftLayout", _imgGiftLayout);
    bind("ImgTabLayout", _imgTabLayout);
    bind("ImgTabLayout/ImgCommon", _imgTabHighlight);
    bind("BtnTabGoals", _btnTabGoals);
    bind("BtnTabStatistics", _btnTabStatistics);
    bind("ScrollGoalsStatistics", _scrollGoalsStatistics);
    bind("GroupGoals", _groupGoals);
    bind("GroupStatistics", _groupStatistics);
    bind.Children("GroupGoals", _goalRows);
    bind("BtnNext", _btnNext);
    bind("BtnClassic", _btnClassic);
    bind("BtnHome", _btnHome);
    bind("BtnStatistics", _btnStatistics);
    bind("EfxFireworkLeft", _efxFireworkLeft);
    bind("EfxFireworkRight", _efxFireworkRight);
    bind("Fx_Tesk_complete", _fxTaskComplete);
}

// Every button takes taps from the start: nobody has to wait for the bars to see the statistics or to go on.
void PanelPopGameComplete::OnInit() {
    // Next and Classic share one handler, and so do Home and Statistics below. Which of them is
    // visible changes how the popup looks, not where its taps lead.
    _btnNext->OnClick.Add(this, &PanelPopGameComplete::OnBtnOnwardClick);
    _btnClassic->OnClick.Add(this, &PanelPopGameComplete::OnBtnOnwardClick);
    _btnHome->OnClick.Add(this, &PanelPopGameComplete::OnBtnMainClick);
    _btnStatistics->OnClick.Add(this, &PanelPopGameComplete::OnBtnMainClick);
    _btnTabGoals->OnClick.Add(this, &PanelPopGameComplete::OnBtnGoalsClick);
    _btnTabStatistics->OnClick.Add(this, &PanelPopGameComplete::OnBtnStatisticsClick);
    // The animation clip sets the moment of the fireworks. Its event name is ignored, so any event
    // in the clip starts them.
    Object().Get<host::ClipPlayer>()->OnEvent.Add(this, [this](const std::string&) { ShowEfxFirework(); });
    YAnim::SelfRotateLoop2D(*_imgGiftLayout, YAnim::Diraction::clockwise, RayDegreesPerSecond);
}

void PanelPopGameComplete::OnOpen() {
    // Comes first, because the choice and the titles of the buttons and the rating check all read
    // `_level`.
    _level = LevelManager::Instance().GetCurrentGameLevelInfo();
    ChooseButtons();
    DressNextButtons();
    // Init hides the glow of the statistics, so it has to run before the clip's event lights it.
    _cellCompleteStatistics->Init(Statistics());
    ShowRank();
    StartGoalAnimation();
    SoundManager::PlaySound("win");
    CheckRateUsPop();
}

CellCompleteStatisticsData PanelPopGameComplete::Statistics() const {
    // The values go by position and must follow the order of the struct's fields. The last two are
    // both int, so swapping them would still compile.
    return {Data().gameDifficulty, Data().gameRank, Data().gamePlayTime, Data().averageTime};
}

void PanelPopGameComplete::ShowEfxFirework() {
    _efxFireworkLeft->SetActive(true);
    _efxFireworkRight->SetActive(true);
    // The side fireworks go off for every result, but the glow behind the score needs an excellent
    // one.
    if (Statistics().IsExcellent()) _cellCompleteStatistics->ShowEfxFirework();
}

void PanelPopGameComplete::ChooseButtons() {
    // A Classic level gets the Classic button even while the tutorial is unfinished.
    const bool isInTutorial =
        ReadTutorialCompleted() < GameConfig::TutorialLevelCount && _level->gameMode != GameMode::Classic;
    // The way home takes precedence over Next, and Next over Classic. The loop below then leaves
    // just one of the three active.
    const host::Handle<BtnCommon> shown = IsDueAtHome() ? _btnHome : isInTutorial ? _btnNext : _btnClassic;
    for (const host::Handle<BtnCommon>& button : {_btnHome, _btnNext, _btnClassic}) button->SetActive(button == shown);
    shown->Animated();

    // The statistics button only ever stands beside the Classic button, and only while no Relax
    // game has been counted and the solved level is no Challenge.
    const bool hasLadderAhead = StatusUtil::RelaxGameCount.Get() == 0 && _level->gameType != GameType::Challenge;
    _btnStatistics->SetActive(shown == _btnClassic && hasLadderAhead);
}

void PanelPopGameComplete::DressNextButtons() {
    // The end of an event is tested first. It can't clash with the choice of difficulty, since
    // OffersDifficulties is false for every Event level.
    const char* title = IsLastEventLevel()     ? GLanguageKey::event_back
                        : OffersDifficulties() ? GLanguageKey::common_new_game
                                               : GLanguageKey::common_next_level;
    _btnNext->TextTitle->RefreshLocalizationText(title);
    _btnClassic->TextTitle->RefreshLocalizationText(title);
    _btnClassic->ImgTitleIcon->SetActive(!OffersDifficulties());
    // In these cases the general title set above is final: the player picks the level first, or
    // goes on along the event path.
    if (OffersDifficulties() || _level->gameMode == GameMode::Event) return;

    // Named after the level that will open, which follows the solved one on its own ladder.
    const GameLevelInfoPtr next = LevelManager::Instance().GetNextGameLevelInfo(ChangeLevelWay::NextLevel, false);
    // Without a next level, or with one that isn't Classic, the button keeps "next level" without
    // a number.
    if (!next || next->gameMode != GameMode::Classic) return;
    const std::string levelText = LanguageService::Instance().GetText(GLanguageKey::common_event_level_index);
    // Replaces the localized title with finished text, so it has to come after
    // RefreshLocalizationText.
    _btnClassic->TextTitle->SetText(Util::Format(levelText, next->GetAnalyticLevelIndex()));
    _btnClassic->ImgTitleIcon->SetSprite(
        host::Sprite::Load(next->gameType == GameType::Relax ? "icon_relax" : "icon_challenge"));
}

bool PanelPopGameComplete::OffersDifficulties() const {
    // Event levels follow a fixed path, whatever the remote switch says.
    if (_level->gameMode == GameMode::Event) return false;
    // While not one tutorial level counts as completed, a Tutorial level leads straight on to the
    // next one.
    if (_level->gameMode == GameMode::Tutorial && ReadTutorialCompleted() < 1) return false;
    return FirebaseService::Instance().GetBoolRemoteConfig(GFirebaseKey::boolean_complete_level_change);
}

bool PanelPopGameComplete::IsLastEventLevel() const {
    // The index starts at 0: of 10 levels the last has index 9. The >= also covers an index beyond
    // the end, as when the event has fewer levels than before.
    return _level->gameMode == GameMode::Event &&
           _level->gameLevelIndex >= EventService::Instance().GetCurEventLevelCount() - 1;
}

void PanelPopGameComplete::CheckRateUsPop() {
    if (_level->gameMode == GameMode::Daily || _level->gameMode == GameMode::Event) return;
    // Daily levels count towards the total, although the popup isn't raised right after one.
    const int completed =
        LevelManager::Instance().GetTotalGameCompleteCount() + DailyService::Instance().GetCompleteLevelCount();
    const std::vector<std::string> moments =
        host::Split(FirebaseService::Instance().GetStringRemoteConfig(GFirebaseKey::rate_pop_level_show), ",");
    // Compares whole entries as text: "5,20" asks at exactly 5 and 20 completed levels and not in
    // between. An entry that isn't a plain number matches nothing.
    if (std::ranges::find(moments, std::to_string(completed)) != moments.end())
        Controller().PushPanel<PanelPopRate>(UILevel::PopUI, false);
}

// A tap needn't wait for the bars. But if skipping them earns a star, the player is shown that first.
void PanelPopGameComplete::OnBtnOnwardClick() {
    // `_isLeaving` is tested first, so taps during the wait for an ad don't touch the animation
    // any more. When SkipGoalAnimation returns true, this tap is used up and the popup stays.
    if (_isLeaving || SkipGoalAnimation()) return;
    if (OffersDifficulties()) {
        // This way doesn't set `_isLeaving`, so the buttons here keep working after the choice of
        // difficulty has been opened.
        OnBtnOpenLevelChangeClick();
    } else {
        OnBtnNextClick();
    }
}

void PanelPopGameComplete::OnBtnNextClick() {
    SoundManager::PlaySound("click");
    if (_level->gameMode == GameMode::Daily) return;
    // Set before the delay starts, or a second tap within those 0.3 seconds would schedule another
    // level.
    _isLeaving = true;
    AdManager& ads = AdManager::Instance();
    // Asked before the ad is requested. Without an available ad the delay is 0, and the player
    // doesn't wait for nothing.
    const bool showsAd = ads.CheckShowInterstitialAvailable(InterstitialType::GameComplete, /*checkAdLoaded=*/true);
    // Whether the event is over is decided when the delay ends, not at the tap.
    host::Delay(this, showsAd ? SecondsForAdToAppear : 0,
                [this] { IsLastEventLevel() ? EndEvent() : OpenNextLevel(); });
    ads.ShowInterstitial(InterstitialType::GameComplete);
}

void PanelPopGameComplete::OpenNextLevel() {
    // The popup's own stack is closed here, so the lines below use no member, and GoHome is called
    // without a stack to close.
    Controller().PopAll(false);
    // Has to go out before the check below, which judges by the state of the game whether a level
    // was opened in answer to it.
    host::EventBus::Send<GEvent_Game_Next_Level_Click>();
    host::EventBus::Send<GEvent_Game_Complete_Panel_Close>();
    // The level couldn't be loaded, and the game screen is gone.
    if (!GameManager::Instance().IsGameAvailable()) Navigation::GoHome(OpenHomeType::Classic);
}

void PanelPopGameComplete::EndEvent() {
    // One past the last index: after an event of 10 levels the stored index is 10.
    StatusUtil::EventGameIndex.Set(EventService::Instance().GetCurEventLevelCount());
    host::EventBus::Send<GEvent_Game_End_Event>();
    // The event screen gets a stack of its own, and the old one is closed from the callback. The
    // lambda holds a copy of the controller, so it doesn't depend on this popup.
    UIController::CreateControllerAndShowPanel("PanelEventLevel", UILevel::Panel, false, {}, {},
                                               [leaving = Controller()] { leaving.PopAll(false); });
}

void PanelPopGameComplete::OnBtnMainClick() {
    // Tests and sets the flag in one step, so a second tap does nothing. It also blocks the way
    // home while OnBtnNextClick is waiting to open a level.
    if (std::exchange(_isLeaving, true)) return;
    // A star that is due must not wait for the next level, whose progress it would wipe.
    SkipGoalAnimation();
    // Unlike OnBtnOnwardClick, this goes on even if skipping the animation has just earned a star.
    Navigation::GoHome(OpenHomeType::Classic, Controller());
}

void PanelPopGameComplete::OnBtnOpenLevelChangeClick() {
    host::EventBus::Send<GEvent_Game_Complete_Panel_Close>();
    Controller().PushPanel<PanelPopLevelChoose>(UILevel::PopUI, true, PanelPopLevelChooseData{.showCloseBtn = false});
}

void PanelPopGameComplete::OnBtnGoalsClick() {
    TurnTo(Page::Goals);
}

void PanelPopGameComplete::OnBtnStatisticsClick() {
    // The goal rows are about to scroll out of view, so their animation is brought to its end
    // first. Turning to the goals leaves it running.
    _upgradeSequence.Complete();
    TurnTo(Page::Statistics);
}

void PanelPopGameComplete::TurnTo(Page page) {
    SoundManager::PlaySound("click");
    // An earlier turn is finished first, so that its ShowPage can't hide a page in the middle of
    // this one. Both pages are switched on only after that, because both are in view while
    // scrolling.
    _pageTween.Complete();
    _groupGoals->SetActive(true);
    _groupStatistics->SetActive(true);

    const host::Sequence turn(this);
    turn.Append(host::Tweens::AnchoredMove(*_imgTabHighlight, TabOf(page).AnchoredPosition(), 0.1f));
    // Starts from where the scroll view stands now and not from the edge of a page, so the content
    // doesn't jump. It runs alongside the tab highlight, which arrives first, after 0.1 of the 0.2
    // seconds.
    turn.Join(host::Tweens::Value(this, _scrollGoalsStatistics->NormalizedPosition().x, ScrollOf(page), 0.2f,
                                  [this](float x) {
                                      _scrollGoalsStatistics->SetNormalizedPosition({x, 0});
                                  }));
    _pageTween = turn.OnComplete([this, page] { ShowPage(page); });
}

// Sets the final positions outright, whatever the tweens last wrote, and switches off the page
// that is out of view.
void PanelPopGameComplete::ShowPage(Page page) {
    _imgTabHighlight->SetAnchoredPosition(TabOf(page).AnchoredPosition());
    _scrollGoalsStatistics->SetNormalizedPosition({ScrollOf(page), 0});
    _groupGoals->SetActive(page == Page::Goals);
    _groupStatistics->SetActive(page == Page::Statistics);
}

const host::SceneObject& PanelPopGameComplete::TabOf(Page page) const {
    // Any page other than Goals is taken as Statistics.
    return (page == Page::Goals ? _btnTabGoals : _btnTabStatistics)->Object();
}

}  // namespace sumlace
