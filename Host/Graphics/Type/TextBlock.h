#pragma once

#include "Host/Graphics/Type/Typesetter.h"
#include "Host/Layout/Alignment.h"

namespace host {

/// Shaped lines, stacked for a room of some size.
struct TextBlock {
    /// The height of a line, in font sizes. Digits and capitals sit in its middle.
    static constexpr float LineHeight = 1.2f;

    TextBlock(std::shared_ptr<const ShapedText> text, int size, Vec2 roomSize, float lineSpacing);

    const std::vector<TextLine>& Lines() const { return shaped->lines; }
    /// Of the first `count` lines.
    float Height(size_t count) const;
    /// How many lines lie inside the room.
    size_t FittingLines() const;
    /// The box of a line when the shown lines are aligned in `rect`.
    Rect LineRect(size_t line, const Rect& rect, Alignment alignment) const;
    /// The line that a caret at this index stands in.
    size_t LineOf(size_t index) const;
    /// From the start of the line; an index outside it gives the nearer end.
    float CaretX(size_t line, size_t index) const;

    std::shared_ptr<const ShapedText> shaped;
    int fontSize;
    Vec2 room;
    /// From the top of the block down to the middle of each line.
    std::vector<float> middles;
    size_t shownLines;
    int generation;
};

}  // namespace host
