#pragma once

#include <vector>

#include "Host/Base/Handle.h"
#include "MainGame/Game/Rank/CellOwlBadgeRankData.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

class CellRankStar;

/// The emblem of one rank level, over its row of stars. The template of the same name is 400 x 480: scale it to fit.
class CellOwlBadgeRank : public ViewController {
public:
    void Init(const CellOwlBadgeRankData& data, bool animation);
    /// Changes to another level when the animation has turned the emblem edge-on.
    void Upgrade(const CellOwlBadgeRankData& data, bool animation);
    /// Lights the first stars one after the other; those that are lit already stay silent.
    void LightStars(int yellowStars);
    void InitUI();

    void Bind(host::Binder& bind) override;

private:
    void SetStars();
    void SetRankSprite();
    void PlayAnimation(bool animation);
    bool IsReached() const { return _data.ShowRank < _data.PlayerRank; }

    CellOwlBadgeRankData _data;
    std::vector<host::Handle<CellRankStar>> _cellRankStars;

    host::Handle<ImgCommon> _imgRing;
    host::Handle<ImgCommon> _imgRankIcon;
    host::Handle<host::SceneObject> _layoutStart;
};

}  // namespace sumlace
