#pragma once

#include <optional>
#include <vector>

#include "Host/Runtime/Timers.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ClipPlayer;
class Sequence;
}  // namespace host

namespace sumlace {

class CellEventLevel;
class EventRewardLayer;

struct PanelPopEventCompleteData : UIPanelData {
    int finishIndex = 0;  ///< From 0.
    std::optional<RewardData> rewardData;
    CellCompleteStatisticsData completeStatisticsData;
};

/// Celebrates a completed event level: a strip of the path slides on to the next one, and the reward, which the game
/// flow has already paid, is shown.
class PanelPopEventComplete : public Panel<PanelPopEventCompleteData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    bool HasNextLevel() const;
    void InitData();
    void PlayStrip();
    void AppendSlide(const host::Sequence& strip);
    void ShowEfxFirework();
    void ShowReward();

    void OnBtnNextClick();
    void OpenNextLevel();
    void OnBtnBackClick();
    void OnBtnCloseReward();

    host::Tween _addExpSequence;
    host::Timer _coinRewardDelay;

    host::Handle<host::ClipPlayer> _clips;
    host::Handle<BtnCommon> _btnNext;
    host::Handle<host::SceneObject> _imgGameProgress;
    host::Handle<host::SceneObject> _layoutCells;
    /// The level before, the completed one and the two after it.
    std::vector<host::Handle<CellEventLevel>> _cells;
    host::Handle<CellCompleteStatistics> _cellCompleteStatistics;
    host::Handle<EventRewardLayer> _layoutReward;
    host::Handle<BtnBehaviour> _btnCloseReward;
    host::Handle<host::SceneObject> _efxFireworkLeft;
    host::Handle<host::SceneObject> _efxFireworkRight;
    host::Handle<host::SceneObject> _fxTeskComplete;
};

}  // namespace sumlace
