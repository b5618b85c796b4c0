#pragma once

#include "Host/Base/Handle.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class CanvasGroup;
class ClipPlayer;
class Sequence;
}  // namespace host

namespace sumlace {

class EventBadgeImage;

/// One node of an event's path.
struct EventLevelAdapterData {
    /// Of the current event, as far as the player has come. `index` counts from 0.
    static EventLevelAdapterData OfLevel(int index);

    bool isLevel = false;
    bool isCurrentIndex = false;  ///< The next level to play.
    bool isFinish = false;
    int levelIndex = 0;  ///< From 1.
    RewardData rewardData;
};

/// A level on the path or in the completion popup's strip: its number or reward, and the way that leads to it.
class CellEventLevel : public ViewController {
public:
    int LevelIndex = 0;
    bool hasGift = false;

    void SetData(const EventLevelAdapterData& data);
    void HideProgress();
    /// Makes the node look as if it had not been reached.
    void HideSelectLayout();
    /// Lights the node up as the next one to play.
    void ShowSelectLayout();
    void HideSwosh();
    /// Ticks the reward off.
    void ShowSwosh();

    // For a path that moves on by one level.
    host::Sequence TweenToFinished();
    host::Sequence TweenToCurrent();

    void Bind(host::Binder& bind) override;

private:
    void ShowState(bool isReached, bool isCurrent);
    void ShowReward(const RewardData& reward);

    bool _isLightTurning = false;

    host::Handle<host::ClipPlayer> _clips;
    host::Handle<host::SceneObject> _imgLight;
    host::Handle<host::SceneObject> _layoutProgress;
    host::Handle<host::SceneObject> _imgProgress;
    host::Handle<host::SceneObject> _layoutLevel;
    host::Handle<ImgCommon> _imgGreenLightBg;
    host::Handle<ImgCommon> _imgGreenBg;
    host::Handle<ImgCommon> _imgStrokeBg;
    host::Handle<ImgCommon> _imgGrayBg;
    host::Handle<ImgCommon> _imgBlueBg;
    host::Handle<ImgCommon> _imgLayoutReward;
    host::Handle<TextCommon> _textLevelIndex;
    host::Handle<EventBadgeImage> _imgBadge;
    host::Handle<host::SceneObject> _layoutCoin;
    host::Handle<TextCommon> _textCoinCount;
    host::Handle<host::SceneObject> _layoutHint;
    host::Handle<TextCommon> _textHintCount;
    host::Handle<host::CanvasGroup> _layoutRewardSwosh;
};

}  // namespace sumlace
