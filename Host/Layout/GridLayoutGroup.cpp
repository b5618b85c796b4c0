#include "Host/Layout/GridLayoutGroup.h"

#include <algorithm>

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Load(Attributes& attributes) {
    LayoutGroup::Load(attributes);
    attributes.Read("cell", _cellSize);
    attributes.Read("spacing", _spacing);
    attributes.Read("columns", _columns);
}

int GridLayoutGroup::CellsPerRow() const {
    if (_columns > 0) return _columns;
    // Cells that were sized to fill the row exactly must still fit after rounding.
    constexpr float Tolerance = 0.01f;
    const float step = std::max(_cellSize.x + _spacing.x, 1.f);
    return std::max(1, static_cast<int>((InnerSize(Horizontal) + _spacing.x + Tolerance) / step));
}

int GridLayoutGroup::LinesUsed(Axis axis, int count) const {
    const int perRow = CellsPerRow();
    return axis == Horizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;
}

float GridLayoutGroup::Span(Axis axis, int lines) const {
    return lines > 0 ? (_cellSize[axis] + _spacing[axis]) * static_cast<float>(lines) - _spacing[axis] : 0;
}

SizeWish GridLayoutGroup::WishedSize(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const auto sizeFor = [&](int lines) { return Span(axis, lines) + Padding().Total(axis); };
    if (axis == Horizontal && _columns <= 0) return {sizeFor(std::min(count, 1)), sizeFor(count)};
    const float size = sizeFor(LinesUsed(axis, count));
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<SceneObject*> members = Members();
    const int count = static_cast<int>(members.size());
    const int perRow = CellsPerRow();
    const float start = AlignedStart(axis, Span(axis, LinesUsed(axis, count)));
    const float step = _cellSize[axis] + _spacing[axis];
    for (int i = 0; i < count; ++i) {
        const int line = axis == Horizontal ? i % perRow : i / perRow;
        Layout::Place(*members[i], axis, start + step * static_cast<float>(line), _cellSize[axis]);
    }
}

}  // namespace host
