#pragma once

#include "Host/Layout/LayoutGroup.h"

namespace host {

/// Gives all children one size and places them in reading order.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(Alignment::UpperLeft) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    /// 0 for as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }

    SizeWish WishedSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Load(Attributes& attributes) override;

private:
    int CellsPerRow() const;
    /// How many columns or rows that many children take up.
    int LinesUsed(Axis axis, int count) const;
    float Span(Axis axis, int lines) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
};

}  // namespace host
