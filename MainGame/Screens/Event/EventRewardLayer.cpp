/*
 * Shows one reward at a time: Show sets the count, leaves only the matching icon active and hands
 * it to PopUp. The badge's picture is not requested here; PanelEventLevel does that when it opens.
 */
#include "MainGame/Screens/Event/EventRewardLayer.h"

#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

HOST_COMPONENT(EventRewardLayer);

void EventRewardLayer::Bind(host::Binder& bind) {
    bind("ImgRewardHintIcon", ImgRewardHintIcon);
    bind("ImgRewardCoinIcon", ImgRewardCoinIcon);
    bind("ImgRewardBadgeIcon", ImgRewardBadgeIcon);
    bind("ImgLightBg", _imgLightBg);
    bind("TextRewardCount", _textRewardCount);
}

void EventRewardLayer::Show(const RewardData& reward) {
    SetActive(true);
    // The layer can be shown repeatedly, but the endless rotation is started just once.
    if (!std::exchange(_isLightTurning, true)) YAnim::SelfRotateLoop2D(*_imgLightBg, YAnim::Diraction::clockwise, 90);
    // A badge is a single thing, so it has no count.
    _textRewardCount->SetActive(reward.ItemType != ItemType::Badge);
    _textRewardCount->RefreshTextContent("+" + reward.ItemParam);

    const std::pair<ItemType, host::SceneObject*> icons[] = {{ItemType::Coin, ImgRewardCoinIcon},
                                                             {ItemType::Hint, ImgRewardHintIcon},
                                                             {ItemType::Badge, &ImgRewardBadgeIcon->Object()}};
    // Every icon is set, so the one from an earlier reward disappears.
    for (const auto& [type, icon] : icons) {
        icon->SetActive(type == reward.ItemType);
        if (type == reward.ItemType) PopUp(*icon);
    }
}

void EventRewardLayer::PopUp(host::SceneObject& icon) {
    auto& group = icon.GetOrAdd<host::CanvasGroup>();
    // Hidden and shrunk before the sequence starts, so the icon doesn't flash at full size. It
    // overshoots to 1.1 and settles at 1 after 0.36 seconds.
    group.SetAlpha(0);
    icon.SetScale(0);
    host::Sequence(this)
        .Append(host::Tweens::Scale(icon, 1.1f, 0.24f))
        .Join(host::Tweens::Fade(group, 1, 0.24f))
        .Append(host::Tweens::Scale(icon, 1, 0.12f));
}

}  // namespace sumlace
