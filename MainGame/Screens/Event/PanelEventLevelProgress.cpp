/*
 * Animates progress on the path that is already open. LevelIndexUpdateAnimation marks the finished
 * level, scrolls and lights up the next one, and CheckEventLevel gives the buttons back and
 * celebrates a finished event. Both keep their running sequence in _animation, so a new one can be
 * waited for or killed there. The reward methods at the end send an icon to its target and then
 * hide the reward layer.
 */
#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Screens/Event/EventBadgeImage.h"
#include "MainGame/Screens/Event/EventLevelAdapter.h"
#include "MainGame/Screens/Event/EventRewardLayer.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;

constexpr float RewardDuration = 0.5f;
constexpr float ScrollSeconds = 0.5f;

}  // namespace

host::Routine PanelEventLevel::LevelIndexUpdateAnimation() {
    co_await host::WaitSeconds(0.1);
    const int finishedCount = ReadCompleted(StatusUtil::EventGameIndex);
    // One item per level, the last at the top: the next level's item lies just above the finished one.
    const int nextItem = _loopAdapter->ItemCount() - finishedCount - 1;

    const host::Sequence moveOn(this);
    // A node that is out of sight is null, and its step is left out.
    if (CellEventLevel* finished = _loopAdapter->NodeOf(finishedCount)) moveOn.Append(finished->TweenToFinished());
    moveOn.AppendCallback([this, nextItem] { _loopAdapter->SmoothScrollTo(nextItem, ScrollSeconds, 0.5f); });
    // The callback only starts the scroll and takes no time itself, so this interval holds the
    // next step back until the scroll is over.
    moveOn.AppendInterval(ScrollSeconds);
    // Looked up now, before any scrolling, so the next node is animated only if it is already in
    // sight.
    if (CellEventLevel* next = _loopAdapter->NodeOf(finishedCount + 1)) moveOn.Append(next->TweenToCurrent());

    _animation = moveOn;
    // Ends when the sequence is no longer active, so the caller resumes only after the whole move.
    co_await host::WaitUntil([this] { return !_animation.IsActive(); });
}

host::Routine PanelEventLevel::CheckEventLevel() {
    // Has to come first: it shows the play button, which a finished event then hides again.
    co_await CheckEventLevelReward();
    DoFinishAllEventLevel();
}

host::Routine PanelEventLevel::CheckEventLevelReward() {
    ShowExitButtons(true);
    co_await host::NextFrame();
}

void PanelEventLevel::ShowExitButtons(bool show) {
    _btnBack->SetActive(show);
    _btnBadge->SetActive(show);
    // An event that has run out doesn't get its play button back.
    _btnPlay->SetActive(show && !_isTimeOut);
}

void PanelEventLevel::DoFinishAllEventLevel() {
    if (!IsEventDone()) return;
    _btnPlay->SetActive(false);
    _imgTextBg->SetActive(false);

    host::SceneObject& flag = _imgCompleteFlag->Object();
    // The countdown fades during the first quarter of the one second wait. The flag then grows to
    // 1.1, dips to 0.98 and settles at 1, and the notice follows.
    _animation = host::Sequence(this)
                     .AppendInterval(1)
                     .Join(Tweens::Fade(*_layoutRemainTime, 0, 0.25f))
                     .AppendCallback([this, &flag] {
                         // Prepared only when the wait is over, so the flag stays unseen until it
                         // starts to grow.
                         flag.SetActive(true);
                         flag.SetScale(0);
                         _imgCompleteFlag->SetAlpha(0);
                     })
                     .Append(Tweens::Scale(flag, 1.1f, 0.36f))
                     .Join(Tweens::Fade(*_imgCompleteFlag, 1, 0.36f))
                     .Append(Tweens::Scale(flag, 0.98f, 0.08f))
                     .Append(Tweens::Scale(flag, 1, 0.04f))
                     .AppendCallback([this] {
                         // Made transparent before ShowNotice activates it, so the text fades in
                         // instead of appearing at once.
                         _imgTextBg->SetAlpha(0);
                         ShowNotice(GLanguageKey::event_eventcomplete);
                     })
                     .Append(Tweens::Fade(*_imgTextBg, 1, 0.5f));
}

void PanelEventLevel::OnBtnCloseRewardClick() {
    if (_nextRewardFlag == ItemType::None) return;
    if (_nextRewardFlag == ItemType::Badge) {
        return FlyReward(_layoutReward->ImgRewardBadgeIcon->Object(), _btnBadge->Object());
    }
    _animation.Kill();
    if (_nextRewardFlag == ItemType::Hint) return FlyReward(*_layoutReward->ImgRewardHintIcon, *_hintRewardPosition);
    FinishRewardCallback();
}

void PanelEventLevel::FlyReward(host::SceneObject& icon, const host::SceneObject& target) {
    // Moves and shrinks to half size together in RewardDuration; the layer is hidden only on
    // arrival.
    host::Sequence(this)
        .Append(Tweens::WorldMove(icon, target.WorldPosition(), RewardDuration))
        .Join(Tweens::Scale(icon, 0.5f, RewardDuration))
        .AppendCallback([this] { FinishRewardCallback(); });
}

void PanelEventLevel::FinishRewardCallback() {
    _layoutReward->SetActive(false);
    // With the flag back at None, further taps on the close button do nothing.
    _nextRewardFlag = ItemType::None;
}

}  // namespace sumlace
