#include "MainGame/Screens/Daily/CellDailyLevel.h"

#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float FinishStepSeconds = 0.5f;

ThemedRole NumberRole(const CellDailyLevelData& day) {
    using enum ColorType;
    if (day.isLock) return {ItemMidDark, DarkPlaceHolder};
    return day.isSelect ? ThemedRole(ItemMainLight) : ThemedRole::Themed(ItemMainDark);
}

}  // namespace

HOST_COMPONENT(CellDailyLevel);

void CellDailyLevel::Bind(host::Binder& bind) {
    bind("LayoutDate", _layoutDate);
    bind("ImgSelectBg", _imgSelectBg);
    bind("ImgFinishBg", _imgFinishBg);
    bind("ImgFinishSelect", _imgFinishSelect);
    bind("BtnDaily", _btnDaily);
}

void CellDailyLevel::Awake() {
    _btnDaily->OnClick.Add(this, &CellDailyLevel::OnDailyClick);
}

void CellDailyLevel::SetData(const CellDailyLevelData& data) {
    _data = data;
    _layoutDate->SetActive(data.isDate);
    _btnDaily->SetClickAnimation(TakesTaps());
    _imgFinishBg->SetActive(data.isComplete);

    TextCommon& number = *_btnDaily->TextTitle;
    number.SetActive(!data.isComplete);
    number.RefreshTextContent(std::to_string(data.dateTime.Day()));
    number.Object().SetScale(1);
    SetSelect(data.isSelect);
}

void CellDailyLevel::SetSelect(bool isSelect) {
    _data.isSelect = isSelect;
    _imgSelectBg->SetActive(isSelect);
    _imgFinishSelect->SetActive(isSelect);
    _btnDaily->TextTitle->SetRole(NumberRole(_data));
}

void CellDailyLevel::OnDailyClick() {
    if (TakesTaps() && ClickDateEvent) ClickDateEvent(*this);
}

// The record stays complete throughout, so that a quick tap can't start the solved day again. Only the number
// shrinks away: when the solved day is the selected one, its disc stays, as the ring that a selected mark wears.
host::Tween CellDailyLevel::PlayFinish() {
    host::SceneObject& number = _btnDaily->TextTitle->Object();
    number.SetActive(true);
    _imgFinishBg->SetScale(0);
    return host::Sequence(this)
        .Append(host::Tweens::Scale(number, 0, FinishStepSeconds))
        .Append(host::Tweens::Scale(*_imgFinishBg, 1, FinishStepSeconds).SetEase(host::Ease::OutBack))
        .AppendCallback([this] { SetData(_data); });
}

}  // namespace sumlace
