#pragma once

#include <functional>
#include <vector>

#include "Host/Base/Handle.h"
#include "Host/Base/Signal.h"
#include "Host/Tween/Tween.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// For a reward popup to carry: a pointer sweeps over a bar of multipliers, and where it stops decides what a video
/// pays. The popup binds the video to BtnReward, with RewardCallBack as its result.
class UIRandomGoldHolder : public ViewController {
public:
    host::Handle<BtnCommon> BtnReward;

    /// From left to right. Ignored unless there is one for each cell.
    void SetMultiCount(std::vector<int> multipliers);
    /// Only for the texts: the payment is a multiple of GameConfig::CompleteRewardCoinCount.
    void SetRewardBasicCount(int count);

    void RegisterRewardClickCall(host::Lifetime owner, std::function<void(int)> call);
    /// Tells the listeners the multiplier under the pointer.
    void OnBtnRewardClick();

    void PointerAnimate();
    void GoldClickStart() { _seq.Pause(); }
    /// Stops the pointer if there is a video to watch.
    void CheckAnim();
    void KillAnimation() { _seq.Kill(); }
    int GetPointerIndex() const;
    void RefreshCellState(int index);

    void RewardCallBack(bool rewarded);
    void FreeRewardCallback() { RewardCallBack(true); }

    void Bind(host::Binder& bind) override;

private:
    void Start() override;
    void OnDestroy() override;

    void LabelCells();
    void ShowPrize(int index);
    void FollowPointer();
    float BarLeft() const;

    std::vector<int> _rewardMulti{3, 9, 15, 12, 6};
    int _basicReward = 5;
    int _localIndex = 0;
    host::Tween _seq;
    host::Signal<int> _rewardClickCall;

    host::Handle<host::SceneObject> _imgProcessor;
    host::Handle<host::SceneObject> _pointer;
    host::Handle<TextCommon> _coinText;
    std::vector<host::Handle<TextCommon>> _textList;
    std::vector<host::Handle<host::SceneObject>> _maskList;
};

}  // namespace sumlace
