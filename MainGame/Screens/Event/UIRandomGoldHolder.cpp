/*
 * Runs a pointer back and forth over a bar of multipliers and pays coins by the cell it stands on.
 * PointerAnimate starts the sweep, and each update goes through FollowPointer, which moves the
 * highlight and the prize text when the cell changes. A click stops the sweep if a video is
 * loaded; the payment comes later, through RewardCallBack. The cell is worked out from the
 * pointer's position, so the bar, the texts and the multipliers have to match in number.
 */
#include "MainGame/Screens/Event/UIRandomGoldHolder.h"

#include <algorithm>

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float PointerMargin = 8;
constexpr float SweepSeconds = 2;

}  // namespace

HOST_COMPONENT(UIRandomGoldHolder);

void UIRandomGoldHolder::Bind(host::Binder& bind) {
    bind("BtnReward", BtnReward);
    bind("ImgProcessor", _imgProcessor);
    bind("Pointer", _pointer);
    bind.Optional("CoinText", _coinText);
    bind.Children("TextList", _textList);
    bind.Children("MaskList", _maskList);
}

void UIRandomGoldHolder::Start() {
    BtnReward->Interactable(true);
    BtnReward->OnClick.Add(this, &UIRandomGoldHolder::CheckAnim);
    // Video buttons take their look from this record.
    host::Delay(this, 0.5, [] { host::EventBus::Send(GEvent_Ad_Rewarded_Video_Loaded{}); });
    LabelCells();
    ShowPrize(_localIndex);
}

void UIRandomGoldHolder::OnDestroy() {
    // The button may be destroyed before this component.
    if (BtnReward) BtnReward->RemoveRewardedVideoListener();
}

void UIRandomGoldHolder::SetMultiCount(std::vector<int> multipliers) {
    // GetPointerIndex divides the bar by the number of multipliers and LabelCells reads one for
    // each text, so a list of another length would fail or shift the cells.
    if (multipliers.size() != _textList.size()) return;
    _rewardMulti = std::move(multipliers);
    LabelCells();
}

void UIRandomGoldHolder::SetRewardBasicCount(int count) {
    _basicReward = count;
    ShowPrize(0);
    if (_coinText) _coinText->RefreshTextContent("+" + std::to_string(count));
}

void UIRandomGoldHolder::LabelCells() {
    for (size_t cell = 0; cell < _textList.size(); ++cell) {
        _textList[cell]->RefreshTextContent("x" + std::to_string(_rewardMulti.at(cell)));
    }
}

void UIRandomGoldHolder::ShowPrize(int index) {
    // With the default values the first cell shows 3 * 5 as "+15".
    BtnReward->TextTitle->RefreshTextContent("+" + std::to_string(_rewardMulti[index] * _basicReward));
}

void UIRandomGoldHolder::RegisterRewardClickCall(host::Lifetime owner, std::function<void(int)> call) {
    _rewardClickCall.Add(std::move(owner), std::move(call));
}

void UIRandomGoldHolder::OnBtnRewardClick() {
    _rewardClickCall(_rewardMulti[GetPointerIndex()]);
}

float UIRandomGoldHolder::BarLeft() const {
    // Takes the anchored position as the middle of the bar: at 0 with a width of 500, the left
    // edge is -250.
    return _imgProcessor->AnchoredPosition().x - _imgProcessor->Size().x / 2;
}

void UIRandomGoldHolder::PointerAnimate() {
    KillAnimation();
    const float start = BarLeft() + PointerMargin;
    _pointer->SetAnchoredPosition({start, _pointer->AnchoredPosition().y});
    RefreshCellState(_localIndex);
    _seq = host::Tweens::AnchoredMove(*_pointer, host::Horizontal, BarLeft() + _imgProcessor->Size().x, SweepSeconds)
               .SetEase(host::Ease::InOutQuad)
               .SetLoops(host::Tween::Forever, host::LoopType::Yoyo)
               .OnUpdate([this] { FollowPointer(); });
}

void UIRandomGoldHolder::FollowPointer() {
    const int index = GetPointerIndex();
    // The new index is stored before the refresh, because RefreshCellState takes the prize from
    // _localIndex. Nothing is redrawn while the pointer stays in one cell.
    if (std::exchange(_localIndex, index) != index) RefreshCellState(index);
}

int UIRandomGoldHolder::GetPointerIndex() const {
    const int cellCount = static_cast<int>(_rewardMulti.size());
    // On a bar from -250 to 250 with five cells, a pointer at 60 gives 310 / 500 = 0.62, times 5
    // is 3.1, so cell 3. At the right end the result would be 5, which the clamp brings back to 4.
    const float share = (_pointer->AnchoredPosition().x - BarLeft()) / _imgProcessor->Size().x;
    return std::clamp(static_cast<int>(share * static_cast<float>(cellCount)), 0, cellCount - 1);
}

void UIRandomGoldHolder::RefreshCellState(int index) {
    for (int cell = 0; cell < std::ssize(_maskList); ++cell) _maskList[cell]->SetActive(cell != index);
    ShowPrize(_localIndex);
}

void UIRandomGoldHolder::CheckAnim() {
    if (AdManager::Instance().RewardedVideoLoaded()) KillAnimation();
}

void UIRandomGoldHolder::RewardCallBack(bool rewarded) {
    SoundManager::PlaySound(GameConfig::Temp_Btn_Sound);
    if (rewarded) {
        KillAnimation();
    } else if (_seq.IsPlaying()) {
        _seq.Pause();
    } else {
        _seq.Play();
    }
    // A rewarded result pays by the pointer's cell, any other the single amount.
    const int multiplier = rewarded ? _rewardMulti[GetPointerIndex()] : 1;
    ItemUtil::AddConsumableItem(ItemType::Coin, multiplier * GameConfig::CompleteRewardCoinCount, ItemWay::WatchRV);
}

}  // namespace sumlace
