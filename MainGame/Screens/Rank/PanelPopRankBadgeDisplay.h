#pragma once

#include "MainGame/Game/Rank/CellOwlBadgeRankData.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
class VerticalLayoutGroup;
}  // namespace host

namespace sumlace {

struct PanelPopRankBadgeDisplayData : UIPanelData {
    /// The number of levels of the ladder.
    int ShowRankCount = 0;
    int PlayerRank = 0;
    GameType ShowType = GameType::Default;
};

/// Every rank level of one ladder in a list, which opens at the player's own.
class PanelPopRankBadgeDisplay : public Panel<PanelPopRankBadgeDisplayData> {
public:
    /// What the row `showRank`, counted from 0, shows.
    CellOwlBadgeRankData GetRankData(GameType showType, int showRank) const;

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void CreatRankBadge();
    /// From the top of the list.
    float MiddleOfRow(int level) const;
    void JumpToNowRank();
    void ClampContentPostation();
    void OnCloseClick();

    float _cellHeight = 0;
    host::Handle<host::ScrollView> _scrollViewRankDisplay;
    host::Handle<host::VerticalLayoutGroup> _layoutContent;
    host::Handle<TextCommon> _textLadder;
    host::Handle<BtnBase> _btnClose;
};

}  // namespace sumlace
