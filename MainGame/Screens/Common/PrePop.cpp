/*
 * Decides what is put before the player on a screen: an event invitation or the consent check.
 * CheckPrePop leaves at once during an Event game and otherwise tries to take an invitation. With
 * one, OnGDPRCheck is handed to PushPanel as a callback; without one, it runs directly.
 */
#include "MainGame/Screens/Common/PrePop.h"

#include "Host/Runtime/Timers.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"
#include "MainGame/Screens/Event/PanelPopEventEntrance.h"

namespace sumlace {
namespace {

constexpr double InvitationDelay = 0.1;

bool IsEventGameCurrent() {
    // No current controller counts as no Event game.
    const GameControllerBase* controller = GameManager::Instance().CurGameController();
    return controller && controller->GetGameMode() == GameMode::Event;
}

// The order matters: asking IsShowEventPanelPop uses the invitation up.
bool TakeInvitation() {
    EventService& events = EventService::Instance();
    events.CheckAvailableEvent();
    const bool isOffered = FirebaseService::Instance().GetBoolRemoteConfig(GFirebaseKey::ab_event_entrance) ||
                           StatusUtil::IsCurrentEventEntered.Get();
    // The short circuit matters: while `isOffered` is false, IsShowEventPanelPop isn't asked and
    // the invitation isn't used up.
    return isOffered && events.IsShowEventPanelPop() && events.IsCurEventAvailable();
}

}  // namespace

void CheckPrePop(UIPanel& screen) {
    if (IsEventGameCurrent()) return;
    if (!TakeInvitation()) return OnGDPRCheck();

    // The lambda holds a plain reference to the screen, so the timer is given that same screen as
    // its owner.
    host::Delay(screen, InvitationDelay, [&screen] {
        screen.Controller().PushPanel<PanelPopEventEntrance>(UILevel::PopUI, false, {}, OnGDPRCheck);
    });
}

void OnGDPRCheck() {
    AdManager& ads = AdManager::Instance();
    if (ads.IsSubjectToGdpr()) ads.ShouldShowConsentDialog(/*force=*/false);
}

}  // namespace sumlace
