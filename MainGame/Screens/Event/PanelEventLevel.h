#pragma once

#include "Host/Runtime/Routine.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class CanvasGroup;
}

namespace sumlace {

class EventBadgeImage;
class EventLevelAdapter;
class EventPicture;
class EventRewardLayer;

enum class PanelEventLevelOpenState { NoReward, RewardCoin, RewardGift };

struct PanelEventLevelData : UIPanelData {
    PanelEventLevelOpenState openState = PanelEventLevelOpenState::NoReward;
    RewardData giftData;
};

/// The path through the levels of the current event, or its badge once they are all done.
class PanelEventLevel : public Panel<PanelEventLevelData> {
public:
    /// For the badge collection, when it closes.
    void ShowBlurBg();

    // Celebrating on the path itself (PanelEventLevelProgress.cpp). The completion popup does that at present.

    /// Ticks off the level that was finished last, and moves on to the next.
    host::Routine LevelIndexUpdateAnimation();
    /// Gives the buttons back, and unfurls the flag if the event is done.
    host::Routine CheckEventLevel();
    void HideAllExitBtn() { ShowExitButtons(false); }

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    static bool IsEventDone();
    void ShowPictures();
    void ShowPath();
    void ShowCompleted(bool isCompleted);
    void ShowNotice(std::string_view languageKey);
    void RefreshEventRemainTime();
    void TimeOutEvent();

    void OnBtnPlayClick();
    void StartLevel();
    void OnBtnBackClick();
    void OnBtnBadgeClick();

    void ShowExitButtons(bool show);
    host::Routine CheckEventLevelReward();
    void DoFinishAllEventLevel();
    void OnBtnCloseRewardClick();
    void FlyReward(host::SceneObject& icon, const host::SceneObject& target);
    void FinishRewardCallback();

    bool _isTimeOut = false;
    ItemType _nextRewardFlag = ItemType::None;
    host::Tween _animation;
    host::Tween _leaving;

    host::Handle<host::CanvasGroup> _group;
    host::Handle<EventPicture> _imgEventBlurBg;
    host::Handle<EventPicture> _imgEventTotalBg;
    host::Handle<EventPicture> _imgEventBg;
    host::Handle<host::SceneObject> _layoutPath;
    host::Handle<host::SceneObject> _pathCard;
    host::Handle<EventLevelAdapter> _loopAdapter;
    host::Handle<TextCommon> _textEventTitle;
    host::Handle<host::CanvasGroup> _layoutRemainTime;
    host::Handle<TextCommon> _textRemainTime;
    host::Handle<BtnBase> _btnBack;
    host::Handle<BtnBase> _btnBadge;
    host::Handle<BtnCommon> _btnPlay;
    host::Handle<host::CanvasGroup> _imgCompleteFlag;
    host::Handle<host::SceneObject> _completeCard;
    host::Handle<EventBadgeImage> _imgBadge;
    host::Handle<host::CanvasGroup> _imgTextBg;
    host::Handle<TextCommon> _textEventDes;
    host::Handle<EventRewardLayer> _layoutReward;
    host::Handle<BtnBehaviour> _btnCloseReward;
    host::Handle<host::SceneObject> _hintRewardPosition;
};

}  // namespace sumlace
