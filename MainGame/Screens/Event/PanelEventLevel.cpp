/*
 * Shows the current event with its pictures, its path of levels and the time left, and starts the
 * next level from it. Opening rebuilds the view from EventService and the saved count of finished
 * levels, so progress made in a level appears when the path opens again. A timer set up in OnInit
 * keeps the countdown going until the event runs out. Play goes through an interstitial to
 * StartLevel, which fades the panel out and then closes it.
 */
#include "MainGame/Screens/Event/PanelEventLevel.h"

#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/Screens/Event/EventLevelAdapter.h"
#include "MainGame/Screens/Event/EventPicture.h"
#include "MainGame/Screens/Event/EventRewardLayer.h"
#include "MainGame/Screens/Event/RemainTime.h"
#include "MainGame/Screens/Home/PanelHome.h"
#include "MainGame/Screens/Statistics/PanelPopStatistics.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float PathTopOnTallScreens = 280;

/// A thumbnail, enlarged in steps so that its pixels melt together. Unlike a filter it costs nothing to draw.
host::Texture Blurred(const host::Texture& picture) {
    // Each step doubles the size, and all sizes keep the 3:4 shape that EventPicture's crop relies
    // on.
    return picture.Resized(15, 20).Resized(30, 40).Resized(60, 80).Resized(120, 160);
}

PanelEventLevelData Sample() {
    EventService::Instance().CheckAvailableEvent();
    return {};
}

}  // namespace

SUMLACE_PANEL(PanelEventLevel, Sample);

void PanelEventLevel::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind(".", _group);
    bind("ImgEventBlurBg", _imgEventBlurBg);
    bind("ImgEventTotalBg", _imgEventTotalBg);
    bind("ImgEventBg", _imgEventBg);
    bind("LayoutPath", _layoutPath);
    bind("PathCard", _pathCard);
    bind("LoopAdapter", _loopAdapter);
    bind("ImgHeader/TextTitle", _textEventTitle);
    bind("LayoutRemainTime", _layoutRemainTime);
    bind("TextRemainTime", _textRemainTime);
    bind("BtnBack", _btnBack);
    bind("BtnBadge", _btnBadge);
    bind("BtnPlay", _btnPlay);
    bind("ImgCompleteFlag", _imgCompleteFlag);
    bind("CompleteCard", _completeCard);
    bind("CompleteCard/ImgBadge", _imgBadge);
    bind("ImgTextBg", _imgTextBg);
    bind("TextEventDes", _textEventDes);
    bind("LayoutReward", _layoutReward);
    bind("BtnCloseReward", _btnCloseReward);
    bind("HintRewardPosition", _hintRewardPosition);
}

void PanelEventLevel::OnInit() {
    _btnBack->OnClick.Add(this, &PanelEventLevel::OnBtnBackClick);
    _btnBadge->OnClick.Add(this, &PanelEventLevel::OnBtnBadgeClick);
    _btnPlay->OnClick.Add(this, &PanelEventLevel::OnBtnPlayClick);
    _btnCloseReward->OnClick.Add(this, &PanelEventLevel::OnBtnCloseRewardClick);
    // Set up here and not in OnOpen, so that showing the path again doesn't add a second timer.
    host::Repeat(this, 1, 1, [this] { RefreshEventRemainTime(); });
}

void PanelEventLevel::OnOpen() {
    // The path may be shown again while it is still fading out behind a level that was left at once.
    _leaving.Kill();
    // StartLevel switched the touches off for its fade.
    _group->SetBlocksRaycasts(true);
    _group->SetAlpha(0);
    host::Tweens::Fade(*_group, 1, 0.5f);

    _textEventTitle->RefreshTextContent(EventService::Instance().GetEventTitle());
    ShowPictures();
    ShowPath();
    ShowCompleted(IsEventDone());
    // Cleared before the refresh, which returns at once while it is set. The refresh comes after
    // ShowCompleted, which may show the play button, so that an event without time left can hide
    // it again.
    _isTimeOut = false;
    RefreshEventRemainTime();
}

// A popup that closes over the path leaves the coin banner up, and the next screen has no room for it.
void PanelEventLevel::OnClose() {
    CoinService::Instance().HideBanner();
}

bool PanelEventLevel::IsEventDone() {
    // The saved value is a count: with 10 levels, the event is done at 10, after index 9 has been
    // finished.
    return ReadCompleted(StatusUtil::EventGameIndex) >= EventService::Instance().GetCurEventLevelCount();
}

// The blurred copy and both sharp ones come from the same texture, and each view crops it to its
// own rectangle.
void PanelEventLevel::ShowPictures() {
    _imgBadge->RequestPicture();
    _layoutReward->ImgRewardBadgeIcon->RequestPicture();

    const host::Texture picture = EventService::Instance().GetEventBackgroundSprite();
    _imgEventBlurBg->SetEventBgTexture(Blurred(picture));
    _imgEventTotalBg->SetEventBgTexture(picture);
    _imgEventBg->SetEventBgTexture(picture);
}

void PanelEventLevel::ShowPath() {
    const float top = PlatformUtil::IsNeedScreenFit() ? PathTopOnTallScreens : Base().ImgBaseHeaderLayout->Size().y;
    // Negative, because the offset runs down from the top edge of the parent.
    _layoutPath->SetOffsetMax({_layoutPath->OffsetMax().x, -top});

    const int levelCount = EventService::Instance().GetCurEventLevelCount();
    std::vector<EventLevelAdapterData> nodes;
    // With 10 levels, index 9 goes in first and becomes item 0. EventLevelAdapter::NodeOf and the
    // scroll positions count on this order.
    for (int index = levelCount - 1; index >= 0; --index) nodes.push_back(EventLevelAdapterData::OfLevel(index));
    _loopAdapter->RefreshData(std::move(nodes));
    // The level finished last begins in the middle, with the next one right above it.
    _loopAdapter->ScrollTo(levelCount - ReadCompleted(StatusUtil::EventGameIndex), /*viewportOffset=*/0.5f);
}

void PanelEventLevel::ShowCompleted(bool isCompleted) {
    _pathCard->SetActive(!isCompleted);
    _layoutRemainTime->SetActive(!isCompleted);
    _btnPlay->SetActive(!isCompleted);
    _completeCard->SetActive(isCompleted);
    _imgCompleteFlag->SetActive(isCompleted);
    // Hidden first, as ShowNotice turns it back on if there is something to say.
    _imgTextBg->SetActive(false);
    if (isCompleted) return ShowNotice(GLanguageKey::event_eventcomplete);
    _btnPlay->Animated();
}

void PanelEventLevel::ShowNotice(std::string_view languageKey) {
    _imgTextBg->SetActive(true);
    _textEventDes->RefreshLocalizationText(languageKey);
}

void PanelEventLevel::RefreshEventRemainTime() {
    // After a timeout the timer still ticks, but has nothing left to do.
    if (_isTimeOut) return;
    const uint32_t seconds = EventService::Instance().GetEventRemainTime();
    if (seconds == 0) return TimeOutEvent();
    _textRemainTime->RefreshTextContent(CalRemainTime(seconds));
}

// Takes away the play button and the countdown, but leaves the path, the badge button and the way
// back.
void PanelEventLevel::TimeOutEvent() {
    _isTimeOut = true;
    _btnPlay->SetActive(false);
    _layoutRemainTime->SetActive(false);
    ShowNotice(GLanguageKey::event_eventclosed);
}

void PanelEventLevel::OnBtnPlayClick() {
    // The callback may run after the panel has gone, so it holds a handle and checks it before
    // use.
    Navigation::AfterInterstitial(*this, [path = host::Handle(this)] {
        if (path) path->StartLevel();
    });
}

void PanelEventLevel::StartLevel() {
    // If no level opens, the path stays visible and usable.
    if (!GameManager::Instance().OpenEventGame()) return;
    // Blocked before the fade, so a second tap on play during those 0.2 seconds can't start
    // another level.
    _group->SetBlocksRaycasts(false);
    // Not the top of the stack by then, if the level has opened its guide over the path.
    _leaving = host::Tweens::Fade(*_group, 0, 0.2f).OnComplete([this] { CloseSelf(); });
}

void PanelEventLevel::OnBtnBackClick() {
    SoundManager::PlaySound("click");
    Controller().PopAll(false);
    // The path can be open without the home screen beneath it. Only then does home have to be
    // opened; otherwise popping the panels is enough.
    if (!UIKit::GetPanel<PanelHome>()) Navigation::GoHome(OpenHomeType::Event);
}

void PanelEventLevel::OnBtnBadgeClick() {
    // Stays off while the badge collection is open; ShowBlurBg brings it back.
    _imgEventBlurBg->SetActive(false);
    SoundManager::PlaySound("click");
    Controller().PushPanel<PanelPopStatistics>(
        UILevel::PopUI, false, PanelPopStatisticsData{.defaultStatus = PanelPopStatisticsStatus::BadgeBadge});
}

void PanelEventLevel::ShowBlurBg() {
    _imgEventBlurBg->SetActive(true);
}

}  // namespace sumlace
