/*
 * Shows one goal as a title, a count and a bar, either at once or as steps of a sequence that the
 * caller supplies. Both ways end in ShowCount and ShowMet, which draw the count and the colours.
 * RefreshOneGoal has to come first, because the animated way sets neither the title nor the range
 * of the bar.
 */
#include "MainGame/Screens/Complete/GoalRow.h"

#include <algorithm>

#include "Host/Controls/Slider.h"
#include "Host/Effects/ParticleSystem.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float FillSeconds = 0.3f;

int ShownCount(const GoalData& goal) {
    // Keeps the count within 0 and the goal: 12 of 10 shows as 10, and -1 as 0.
    return std::max(0, std::min(goal.nowValue, goal.maxValue));
}

}  // namespace

HOST_COMPONENT(GoalRow);

void GoalRow::Load(host::Attributes& attributes) {
    // Has to be read before Bind, which builds widget names from it: "One" gives
    // "TextGoalOneTitle".
    attributes.Read("number", _number);
}

void GoalRow::Bind(host::Binder& bind) {
    bind("TextGoal" + _number + "Title", _textTitle);
    bind("TextGoal" + _number + "Progress", _textProgress);
    bind("SliderGoal" + _number, _slider);
    bind("Fx_SliderGoal" + _number, _fxSlider);
    bind("Fill", _imgFill);
    bind("ImgMet", _imgMet);
}

void GoalRow::RefreshOneGoal(const GoalData& goal) {
    _textTitle->SetText(goal.title);
    // The bar begins at the offset, while the text counts from 0. With a goal of 10 and an offset
    // of 4 the range is 0 to 6, and a count of 7 stands at 3 but reads "7/10".
    _slider->SetRange(0, static_cast<float>(goal.maxValue - goal.offset));
    ShowCount(goal, static_cast<float>(ShownCount(goal)));
    ShowMet(goal.IsMet());
}

void GoalRow::RefreshOneGoalAni(const GoalChangeData& change, const host::Sequence& sequence) {
    const auto from = static_cast<float>(ShownCount(change.last));
    const auto to = static_cast<float>(ShownCount(change.now));
    // Silent when the visible count doesn't rise, as for a goal that was already full.
    if (from < to) sequence.AppendCallback([] { SoundManager::PlaySound("done_progress"); });
    // The goal is captured by value, because the tween runs after this call has returned.
    sequence.Append(
        host::Tweens::Value(this, from, to, FillSeconds, [this, goal = change.now](float n) { ShowCount(goal, n); }));
    sequence.AppendCallback([this, wasMet = change.last.IsMet(), isMet = change.now.IsMet()] {
        ShowMet(isMet);
        // Only the step from unmet to met is celebrated, not a goal that had been met before.
        if (isMet && !wasMet) CelebrateGoal();
    });
}

void GoalRow::ShowCount(const GoalData& goal, float count) {
    _slider->SetValue(count - static_cast<float>(goal.offset));
    // The cast drops the fraction, so the bar glides while the text moves in whole numbers: 7.9
    // reads as 7.
    _textProgress->SetText(Util::Format("{0}/{1}", static_cast<int>(count), goal.maxValue));
}

void GoalRow::ShowMet(bool isMet) {
    _textProgress->RefreshColor(isMet ? ColorType::DataReduce : ColorType::ItemMainLight);
    _imgFill->RefreshColor(isMet ? ColorType::DataReduce : ColorType::DataIncrease);
    _imgMet->SetActive(isMet);
}

void GoalRow::CelebrateGoal() {
    _fxSlider->Play();
    SoundManager::PlaySound("done_progress_target_achieved");
    // ShowMet has just made the mark visible at its old size; it starts again from 0 and grows
    // past 1 before it settles.
    _imgMet->SetScale(0);
    host::Tweens::Scale(*_imgMet, 1, FillSeconds).SetEase(host::Ease::OutBack);
}

}  // namespace sumlace
