#pragma once

#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"

namespace sumlace {

/// One row of the rank ladder: an emblem, its name, and the line that leads to the next row.
class CellGroupBadge : public ViewController {
public:
    void Init(const CellOwlBadgeRankData& data);
    float GroupHeight() const;

    void Bind(host::Binder& bind) override;

private:
    host::Handle<CellOwlBadgeRank> _cellOwlBadgeRank;
    host::Handle<TextCommon> _textRank;
    host::Handle<host::SceneObject> _layoutLine;
    host::Handle<host::SceneObject> _imgCurrent;
};

}  // namespace sumlace
