/*
 * Turns one level of the event into a node on the path. OfLevel works out the level's state from
 * the saved count of finished levels, and SetData draws that state and the reward. The Show and
 * Hide methods then switch parts of the look at once, while the two tweens change it gradually for
 * a path that moves on. A later SetData sets the node's size and visible parts anew from the data.
 */
#include "MainGame/Screens/Event/CellEventLevel.h"

#include "Host/Effects/ClipPlayer.h"
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/UI/Anim/YAnim.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

namespace Tweens = host::Tweens;

HOST_COMPONENT(CellEventLevel);

// With 3 levels finished, indices 0 to 2 are finished, index 3 is current and is shown as level 4,
// and higher indices are neither. A level without a reward gets a default RewardData.
EventLevelAdapterData EventLevelAdapterData::OfLevel(int index) {
    const int finishedCount = ReadCompleted(StatusUtil::EventGameIndex);
    return {.isCurrentIndex = index == finishedCount,
            .isFinish = index < finishedCount,
            .levelIndex = index + 1,
            .rewardData = EventService::Instance().GetRewardItem(index).value_or(RewardData{})};
}

void CellEventLevel::Bind(host::Binder& bind) {
    bind(".", _clips);
    bind("ImgLight", _imgLight);
    bind("LayoutProgress", _layoutProgress);
    bind("ImgProgress", _imgProgress);
    bind("LayoutLevel", _layoutLevel);
    bind("ImgGreenLightBg", _imgGreenLightBg);
    bind("ImgGreenBg", _imgGreenBg);
    bind("ImgStrokeBg", _imgStrokeBg);
    bind("ImgGrayBg", _imgGrayBg);
    bind("ImgBlueBg", _imgBlueBg);
    bind("ImgLayoutReward", _imgLayoutReward);
    bind("TextLevelIndex", _textLevelIndex);
    bind("ImgBadge", _imgBadge);
    bind("LayoutCoin", _layoutCoin);
    bind("TextCoinCount", _textCoinCount);
    bind("LayoutHint", _layoutHint);
    bind("TextHintCount", _textHintCount);
    bind("LayoutRewardSwosh", _layoutRewardSwosh);
}

void CellEventLevel::SetData(const EventLevelAdapterData& data) {
    LevelIndex = data.levelIndex;
    // Has to be set before ShowReward, which uses it to choose between the number and the reward.
    hasGift = data.rewardData.ItemType != ItemType::None;

    const bool isReached = data.isFinish || data.isCurrentIndex;
    // The first level has no way leading to it, so neither the track nor its filling is shown
    // there.
    _layoutProgress->SetActive(LevelIndex > 1);
    _imgProgress->SetActive(LevelIndex > 1 && isReached);
    // Undoes the enlargement to 1.3 that TweenToCurrent leaves behind.
    _layoutLevel->SetScale(1);
    ShowState(isReached, data.isCurrentIndex);

    _textLevelIndex->RefreshTextContent(std::to_string(LevelIndex));
    ShowReward(data.rewardData);
    // Only a finished level with a reward carries the tick.
    _layoutRewardSwosh->SetActive(hasGift && data.isFinish);
}

void CellEventLevel::ShowState(bool isReached, bool isCurrent) {
    _imgGreenBg->SetActive(isReached);
    _imgBlueBg->SetActive(isReached);
    _imgGrayBg->SetActive(!isReached);
    _imgStrokeBg->RefreshColor(isReached ? ColorType::PrimaryVice : ColorType::ItemViceDark);
    _imgGreenLightBg->SetActive(isCurrent);
    _imgLight->SetActive(isCurrent);
    // The flag is touched only for a current node, so the rotation starts the first time the light
    // is needed and is never started again on top of itself.
    if (isCurrent && !std::exchange(_isLightTurning, true)) {
        YAnim::SelfRotateLoop2D(*_imgLight, YAnim::Diraction::clockwise, 90);
    }
}

void CellEventLevel::ShowReward(const RewardData& reward) {
    _textLevelIndex->SetActive(!hasGift);
    _imgLayoutReward->SetActive(hasGift);
    _layoutCoin->SetActive(reward.ItemType == ItemType::Coin);
    _layoutHint->SetActive(reward.ItemType == ItemType::Hint);
    // Both counts are written whatever the reward is, as the layouts around them decide which one
    // is seen.
    _textCoinCount->RefreshTextContent("x" + reward.ItemParam);
    _textHintCount->RefreshTextContent("x" + reward.ItemParam);
    _imgBadge->SetActive(reward.ItemType == ItemType::Badge);
    if (reward.ItemType == ItemType::Badge) _imgBadge->RequestPicture();
}

void CellEventLevel::HideProgress() {
    _imgProgress->SetActive(false);
    _imgLight->SetActive(false);
}

void CellEventLevel::HideSelectLayout() {
    ShowState(/*isReached=*/false, /*isCurrent=*/false);
}

void CellEventLevel::ShowSelectLayout() {
    ShowState(/*isReached=*/true, /*isCurrent=*/true);
    // Has to follow ShowState, which hides the grey of a reached node.
    _imgGrayBg->SetActive(true);  // the blue fades in over it
    _imgBlueBg->SetAlpha(0);
    _clips->Play("CurrentCell");
}

void CellEventLevel::HideSwosh() {
    _layoutRewardSwosh->SetActive(false);
}

void CellEventLevel::ShowSwosh() {
    _layoutRewardSwosh->SetActive(true);
    _clips->Play("CurrentCell_Swosh");
}

host::Sequence CellEventLevel::TweenToFinished() {
    host::Sequence change(this);
    change.Append(Tweens::Fade(*_imgGreenBg, 1, 0.4f));
    if (hasGift) {
        change.Join(Tweens::Scale(_layoutRewardSwosh->Object(), 1, 0.4f));
        change.Join(Tweens::Fade(*_layoutRewardSwosh, 1, 0.4f));
    }
    return change;
}

// Takes 0.7 seconds in all; the number is fully visible after the first 0.25.
host::Sequence CellEventLevel::TweenToCurrent() {
    return host::Sequence(this)
        .Append(Tweens::Fade(*_imgBlueBg, 1, 0.7f))
        .Join(Tweens::Scale(*_layoutLevel, 1.3f, 0.7f))
        .Join(Tweens::Fade(*_textLevelIndex, 1, 0.25f));
}

}  // namespace sumlace
