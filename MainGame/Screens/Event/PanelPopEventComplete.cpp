/*
 * Plays the celebration after an event level: a strip of cells is filled around the finished
 * level, slides one cell on, and then gives way to the reward and the button. OnOpen fills the
 * cells before PlayStrip builds its timed sequence, which works on them. The last step of that
 * sequence calls ShowReward, which shows badges and hints in place and pushes the coin popup after
 * a short delay. HasNextLevel decides the button's text, its action and whether the strip slides.
 */
#include "MainGame/Screens/Event/PanelPopEventComplete.h"

#include "Host/Effects/ClipPlayer.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Event/CellEventLevel.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/Screens/Event/EventRewardLayer.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/Screens/Event/PanelPopCoinReward.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;

constexpr int CompletedCell = 1;
constexpr int NextCell = 2;
constexpr float CellDistance = 358;
/// Where the progress bar ends in the middle of the screen.
constexpr float ProgressAtMiddle = -540;

void ShowPathOver(const UIController& gameStack) {
    gameStack.PushPanel<PanelEventLevel>(UILevel::Panel, false);
}

PanelPopEventCompleteData Sample() {
    EventService& events = EventService::Instance();
    events.CheckAvailableEvent();
    // Turns a count into an index from 0: a reading of 5 gives 4, and 0 stays 0 instead of
    // becoming -1.
    const int level = std::max(ReadCompleted(StatusUtil::EventGameIndex) - 1, 0);
    return {.finishIndex = level,
            .rewardData = events.GetRewardItem(level),
            .completeStatisticsData = {GameLevel::Easy, "94", 83, 121}};
}

}  // namespace

SUMLACE_PANEL(PanelPopEventComplete, Sample);

void PanelPopEventComplete::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind(".", _clips);
    bind("BtnNext", _btnNext);
    bind("ImgGameProgress", _imgGameProgress);
    bind("LayoutCells", _layoutCells);
    bind.Children("LayoutCells", _cells);
    bind("CellCompleteStatistics", _cellCompleteStatistics);
    bind("LayoutReward", _layoutReward);
    bind("BtnCloseReward", _btnCloseReward);
    bind("EfxFireworkLeft", _efxFireworkLeft);
    bind("EfxFireworkRight", _efxFireworkRight);
    bind("Fx_Tesk_complete", _fxTeskComplete);
}

void PanelPopEventComplete::OnInit() {
    _btnNext->OnClick.Add(this, [this] { HasNextLevel() ? OnBtnNextClick() : OnBtnBackClick(); });
    _btnCloseReward->OnClick.Add(this, &PanelPopEventComplete::OnBtnCloseReward);
    // The name of the clip event is ignored, so each event in the clip sets off the fireworks.
    _clips->OnEvent.Add(this, [this](const std::string&) { ShowEfxFirework(); });
}

void PanelPopEventComplete::OnOpen() {
    InitData();
    // Hidden until the last step of PlayStrip, so it cannot be pressed before ShowReward has run.
    _btnNext->SetActive(false);
    _btnNext->TextTitle->RefreshLocalizationText(HasNextLevel() ? GLanguageKey::common_next_level
                                                                : GLanguageKey::event_back);
    _layoutReward->ImgRewardBadgeIcon->RequestPicture();
    _cellCompleteStatistics->Init(Data().completeStatisticsData);
    PlayStrip();
    SoundManager::PlaySound("win");
}

void PanelPopEventComplete::OnClose() {
    CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
}

bool PanelPopEventComplete::HasNextLevel() const {
    // With 10 levels, index 8 still has a successor (9 < 10), while 9 is the last.
    return Data().finishIndex + 1 < EventService::Instance().GetCurEventLevelCount();
}

void PanelPopEventComplete::InitData() {
    const int levelCount = EventService::Instance().GetCurEventLevelCount();
    int level = Data().finishIndex - CompletedCell;
    for (CellEventLevel* cell : _cells) {
        // After level 0 the cells stand for -1, 0, 1 and 2, and the first is hidden. After level 9
        // of 10 they stand for 8 to 11, and the last two are hidden. The finished level's own cell
        // shows whatever the count says.
        cell->SetActive(level == Data().finishIndex || (level >= 0 && level < levelCount));
        // Hidden cells get data too, so OfLevel has to accept indexes outside the event, such as
        // -1.
        cell->SetData(EventLevelAdapterData::OfLevel(level++));
        cell->HideProgress();
    }
    _cells[NextCell]->HideSelectLayout();
    _cells[CompletedCell]->HideSwosh();
}

void PanelPopEventComplete::PlayStrip() {
    // An earlier sequence must not go on moving the same objects when the popup opens again.
    _addExpSequence.Kill();
    const host::Sequence strip(this);
    // With a gift and a next level the button appears after 3.9 seconds: 1.5 here, 0.5 for the
    // gift, 1.8 for the slide and 0.1 at the end. With neither it takes 1.6.
    strip.AppendInterval(1.5f).AppendCallback([this] {
        SoundManager::PlaySound("exp");
        const int rankBefore = PlayerManager::Instance().GetPlayerRankData().PlayerRank;
        _fxTeskComplete->SetActive(StatusUtil::PlayerRank.Get() != rankBefore);
    });
    if (_cells[CompletedCell]->hasGift) {
        strip.AppendCallback([this] { _cells[CompletedCell]->ShowSwosh(); }).AppendInterval(0.5f);
    }
    if (HasNextLevel()) AppendSlide(strip);
    _addExpSequence = strip.AppendInterval(0.1f).AppendCallback([this] {
        ShowReward();
        _btnNext->SetActive(true);
    });
}

// The bar travels with the strip, and then catches up with the next level.
void PanelPopEventComplete::AppendSlide(const host::Sequence& strip) {
    // In the same second the strip moves to -358 and the bar to -540 - 358 = -898, so they keep
    // their distance. After the pause the bar alone returns to -540.
    strip.Append(Tweens::LocalMove(*_layoutCells, host::Horizontal, -CellDistance, 1))
        .Join(Tweens::LocalMove(*_imgGameProgress, host::Horizontal, ProgressAtMiddle - CellDistance, 1))
        .AppendInterval(0.3f)
        .AppendCallback([this] { _cells[NextCell]->ShowSelectLayout(); })
        .Append(Tweens::LocalMove(*_imgGameProgress, host::Horizontal, ProgressAtMiddle, 0.5f));
}

void PanelPopEventComplete::ShowEfxFirework() {
    if (Data().completeStatisticsData.IsExcellent()) _cellCompleteStatistics->ShowEfxFirework();
    _efxFireworkLeft->SetActive(true);
    _efxFireworkRight->SetActive(true);
}

void PanelPopEventComplete::ShowReward() {
    const RewardData reward = Data().rewardData.value_or(RewardData{});
    // Hints have no fly-in, so they are shown here like the badge; coins get a popup that plays theirs.
    if (reward.ItemType == ItemType::Badge || reward.ItemType == ItemType::Hint) _layoutReward->Show(reward);
    if (reward.ItemType != ItemType::Coin) return;
    // The timer is kept so that OnBtnNextClick can cancel it. The reward is captured by value, as
    // the local one is gone when the delay ends.
    _coinRewardDelay = host::Delay(this, 0.5, [this, reward] {
        Controller().PushPanel<PanelPopCoinReward>(UILevel::PopUI, false, PanelPopCoinRewardData{.RewardData = reward});
    });
}

void PanelPopEventComplete::OnBtnNextClick() {
    // The coin popup must not come up while this one is leaving, and be stranded over the next level.
    _coinRewardDelay.Cancel();
    // The popup may no longer exist when the callback runs, so a handle is tested instead of
    // relying on this.
    Navigation::AfterInterstitial(*this, [popup = host::Handle(this)] {
        if (popup) popup->OpenNextLevel();
    });
}

void PanelPopEventComplete::OpenNextLevel() {
    // The controller is held in a local, so ShowPathOver needs nothing from the popup after the
    // pop.
    const UIController stack = Controller().PopPanel(false);
    // The solved board that lies beneath would be a dead end.
    if (!GameManager::Instance().OpenNextGame()) ShowPathOver(stack);
}

void PanelPopEventComplete::OnBtnBackClick() {
    ShowPathOver(Controller().PopPanel(false));
}

void PanelPopEventComplete::OnBtnCloseReward() {
    _layoutReward->SetActive(false);
}

}  // namespace sumlace
