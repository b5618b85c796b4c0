#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "Host/Scene/Component.h"
#include "Host/Tween/Tween.h"
#include "MainGame/Game/Rank/GoalData.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class ParticleSystem;
class Slider;
}  // namespace host

namespace sumlace {

/// One goal of the level-complete popup: its title, its count and its bar.
class GoalRow : public host::Component {
public:
    void RefreshOneGoal(const GoalData& goal);
    /// Adds the way from the goal as it was to the goal as it is now to the end of the sequence.
    void RefreshOneGoalAni(const GoalChangeData& change, const host::Sequence& sequence);

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

private:
    void ShowCount(const GoalData& goal, float count);
    void ShowMet(bool isMet);
    void CelebrateGoal();

    /// "One", "Two" or "Three", as in the names of the row's widgets.
    std::string _number;
    host::Handle<TextCommon> _textTitle;
    host::Handle<TextCommon> _textProgress;
    host::Handle<host::Slider> _slider;
    host::Handle<ImgCommon> _imgFill;
    host::Handle<host::SceneObject> _imgMet;
    host::Handle<host::ParticleSystem> _fxSlider;
};

}  // namespace sumlace
