/*
 * Fills one ladder row from a CellOwlBadgeRankData, leaving the emblem itself to CellOwlBadgeRank.
 */
#include "MainGame/Screens/Rank/CellGroupBadge.h"

#include "Host/Layout/LayoutElement.h"
#include "Host/Template/Templates.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

HOST_COMPONENT(CellGroupBadge);

void CellGroupBadge::Bind(host::Binder& bind) {
    bind("CellOwlBadgeRank", _cellOwlBadgeRank);
    bind("TextRank", _textRank);
    bind("LayoutLine", _layoutLine);
    bind("ImgCurrent", _imgCurrent);
}

void CellGroupBadge::Init(const CellOwlBadgeRankData& data) {
    // ShowRank counts from 0 and levels from 1: with ShowRank 4 and MaxRank 5 the level is 5, so
    // this last row has no line below it.
    const int level = data.ShowRank + 1;
    _cellOwlBadgeRank->Init(data, /*animation=*/false);
    _textRank->SetText(RankController::Instance().GetRankName(level));
    _layoutLine->SetActive(level < data.MaxRank);
    _imgCurrent->SetActive(level == data.PlayerRank);
}

float CellGroupBadge::GroupHeight() const {
    const auto* element = Object().Get<host::LayoutElement>();
    // Without a layout element the row reports a height of 0.
    return element ? element->Preferred(host::Vertical) : 0;
}

}  // namespace sumlace
