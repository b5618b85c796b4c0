/*
 * Invites the player to an event, taking its texts and pictures from EventService, since the
 * panel's own data is empty. OnOpen sets the title, background, badge and total reward, while
 * OnLanguageChange writes the remaining time. The start button checks the event again and then
 * either replaces the screen or shows a message and closes the popup. The close button pops the
 * popup first and may then have the service look for an event.
 */
#include "MainGame/Screens/Event/PanelPopEventEntrance.h"

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/Screens/Event/EventPicture.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/Screens/Event/RemainTime.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

PanelPopEventEntranceData Sample() {
    EventService::Instance().CheckAvailableEvent();
    return {};
}

}  // namespace

SUMLACE_PANEL(PanelPopEventEntrance, Sample);

void PanelPopEventEntrance::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("Card/TextTitle", _textTitle);
    bind("BtnClose", _btnClose);
    bind("ImgEventBg", _imgEventBg);
    bind("ImgRewardBadge", _imgRewardBadge);
    bind("ImgRewardHint", _imgRewardHint);
    bind("ImgRewardCoin", _imgRewardCoin);
    bind("TextRewardHintCount", _textRewardHintCount);
    bind("TextRemainTime", _textRemainTime);
    bind("BtnStart", _btnStart);
}

void PanelPopEventEntrance::OnInit() {
    _btnClose->OnClick.Add(this, &PanelPopEventEntrance::OnBtnCloseClick);
    _btnStart->OnClick.Add(this, &PanelPopEventEntrance::OnBtnStartClick);
}

void PanelPopEventEntrance::OnLanguageChange() {
    // CalRemainTime cuts the seconds to whole hours: 9000 counts as 7200, 1800 is raised to 3600,
    // and 0 gives an empty text.
    _textRemainTime->RefreshTextContent(CalRemainTime(EventService::Instance().GetEventRemainTime()));
}

void PanelPopEventEntrance::OnOpen() {
    const EventService& events = EventService::Instance();
    _textTitle->RefreshTextContent(events.GetEventTitle());
    _imgEventBg->SetEventBgTexture(events.GetEventBackgroundSprite());
    _imgRewardBadge->RequestPicture();
    ShowTotalReward();
}

void PanelPopEventEntrance::DisposeTex() {
    // The image lets go of its picture by taking an empty texture; the next OnOpen sets it again.
    _imgEventBg->SetTexture({});
}

void PanelPopEventEntrance::ShowTotalReward() {
    const EventService& events = EventService::Instance();
    const int coins = events.GetTotalRewardCoinCount();
    // Coins and hints share one label, and coins come first: 120 coins give the coin icon and
    // "x120", while no coins and 3 hints give the hint icon and "x3".
    const int total = coins != 0 ? coins : events.GetTotalRewardHintCount();
    _imgRewardCoin->SetActive(coins != 0);
    _imgRewardHint->SetActive(coins == 0);
    _textRewardHintCount->RefreshTextContent("x" + std::to_string(total));
    // An event may have only its badge to give.
    _imgRewardCoin->Parent()->SetActive(total > 0);
}

void PanelPopEventEntrance::OnBtnStartClick() {
    EventService& events = EventService::Instance();
    // The event may run out while the popup stands open, so the service updates its state before
    // being asked.
    events.CheckAvailableEvent();
    if (events.IsCurEventAvailable()) {
        // Closes this popup and the screen beneath it, be that home or a game.
        Navigation::ReplaceScreen<PanelEventLevel>(Controller());
        host::EventBus::Send(GEvent_Open_Event_Panel{.enterType = EnterEventWay::FromPanel});
    } else {
        ToastManager::Instance().ShowToast(GLanguageKey::event_time_error);
        Controller().PopPanel(false);
    }
    SoundManager::PlaySound("click");
}

void PanelPopEventEntrance::OnBtnCloseClick() {
    SoundManager::PlaySound(GameConfig::Temp_Btn_Sound);
    Controller().PopPanel(false);
    EventService& events = EventService::Instance();
    if (events.IsLockFormalEvent()) events.CheckAvailableEvent();
}

}  // namespace sumlace
