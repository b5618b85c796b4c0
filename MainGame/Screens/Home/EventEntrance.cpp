/*
 * Decides whether the home screen offers an event, and fills its card. RefreshEventEntranceLayout
 * does the whole of it and stops early when there is nothing to offer. RefreshEventRemainTime
 * redoes only the time text, so it can be called often without looking for an event again.
 */
#include "MainGame/Screens/Home/EventEntrance.h"

#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"
#include "MainGame/Screens/Event/RemainTime.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

bool FindEventToOffer() {
    EventService& events = EventService::Instance();
    if (!FirebaseService::Instance().GetBoolRemoteConfig(GFirebaseKey::ab_event_entrance)) return false;
    if (events.IsLockFormalEvent()) return false;
    // The lookup has to come before the question below, which asks about the event it settled on.
    // With the remote flag off or events locked, neither is reached.
    events.CheckAvailableEvent();
    return events.IsCurEventAvailable();
}

}  // namespace

HOST_COMPONENT(EventEntrance);

void EventEntrance::Bind(host::Binder& bind) {
    bind("ImgEventBg", _imgEventBg);
    bind("ImgIcon", _imgIcon);
    bind("ImgStaticOwl", _imgStaticOwl);
    bind("IconRigo", _iconRigo);
    bind("ImgEventRedDot", _imgEventRedDot);
    bind("TextEventPlay", _textEventPlay);
    bind("TextTime", _textTime);
}

void EventEntrance::RefreshEventEntranceLayout() {
    const bool isOffered = FindEventToOffer();
    SetActive(isOffered);
    RefreshEventRemainTime();
    if (!isOffered) return;

    EventService& events = EventService::Instance();
    ShowPicture();
    // With 10 levels, 9 completed still leaves something to play and 10 does not.
    ShowLevelsRemain(ReadCompleted(StatusUtil::EventGameIndex) < events.GetCurEventLevelCount());
    _textEventPlay->RefreshLocalizationText(events.IsFinishAllLevel() ? GLanguageKey::daily_level_completed
                                                                      : GLanguageKey::event_enter_game);
}

void EventEntrance::RefreshEventRemainTime() {
    const EventService& events = EventService::Instance();
    // Locked events count as no time left, so they get the same default text as an event that has
    // run out.
    const uint32_t seconds = events.IsLockFormalEvent() ? 0 : events.GetEventRemainTime();
    if (seconds == 0) return _textTime->RefreshLocalizationText(GLanguageKey::event_game_default);
    _textTime->RefreshTextContent(CalRemainTime(seconds));
}

void EventEntrance::ShowPicture() {
    // Without a picture the card keeps the one it has, instead of going blank.
    if (host::Texture picture = EventService::Instance().GetEventBackgroundSprite()) {
        _imgEventBg->SetTexture(std::move(picture));
    }
}

void EventEntrance::ShowLevelsRemain(bool remain) {
    _imgEventRedDot->SetActive(remain);
    _iconRigo->SetActive(remain);
    // The icon is hidden through its alpha and stays active in the scene, unlike the objects
    // around it, which are switched on and off.
    _imgIcon->SetAlpha(remain ? 0 : 1);
    _imgStaticOwl->SetActive(!remain);
}

}  // namespace sumlace
