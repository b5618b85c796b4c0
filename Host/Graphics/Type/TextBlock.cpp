/*
 * Places shaped lines below each other and answers questions about their geometry. The constructor
 * computes the middle of each line once; Height builds on these middles, and FittingLines and
 * LineRect build on Height. LineOf and CaretX work from the caret stops instead, and together they
 * turn a source index into a position.
 */
#include "Host/Graphics/Type/TextBlock.h"

namespace host {

// Lines() reads `shaped`, which is declared before shownLines and so is already set when that is
// initialized.
TextBlock::TextBlock(std::shared_ptr<const ShapedText> text, int size, Vec2 roomSize, float lineSpacing)
    : shaped(std::move(text)),
      fontSize(size),
      room(roomSize),
      shownLines(Lines().size()),
      generation(Typesetter::Instance().Generation()) {
    // The spacing acts mostly on the gap between lines, and one pitch for the block keeps them evenly apart.
    float pitch = std::max(0.85f + lineSpacing / 2, 1.1f);
    for (const TextLine& line : Lines()) pitch = std::max(pitch, line.leastPitch);

    // Puts the first middle at half a LineHeight whatever the pitch is: for font size 20 and pitch
    // 1.1, top is 1 and the middle 1 + 11 = 12.
    float top = Lines().front().fontSize * (LineHeight - pitch) / 2;
    for (const TextLine& line : Lines()) {
        middles.push_back(top + line.fontSize * pitch / 2);
        top += line.fontSize * pitch;
    }
}

// The count must be at least 1, as count - 1 is used as an index.
float TextBlock::Height(size_t count) const {
    return middles[count - 1] + Lines()[count - 1].fontSize * LineHeight / 2;
}

size_t TextBlock::FittingLines() const {
    constexpr float Slack = 0.5f;
    size_t count = Lines().size();
    while (count > 1 && Height(count) > room.y + Slack) --count;
    // A single line can do without the air above and below it.
    return Lines().front().fontSize > room.y + Slack ? 0 : count;
}

Rect TextBlock::LineRect(size_t line, const Rect& rect, Alignment alignment) const {
    const Vec2 size{Lines()[line].width, Lines()[line].fontSize * LineHeight};
    // Screen y points up while middles count downward, hence the subtraction from the top edge.
    const float top = rect.max.y - (rect.Height() - Height(shownLines)) * LeadingShare(alignment, Vertical);
    const Vec2 corner{rect.min.x + (rect.Width() - size.x) * LeadingShare(alignment, Horizontal),
                      top - middles[line] - size.y / 2};
    return {corner, corner + size};
}

size_t TextBlock::LineOf(size_t index) const {
    size_t line = Lines().size() - 1;
    while (line > 0 && Lines()[line].stops.front().index > index) --line;
    return line;
}

float TextBlock::CaretX(size_t line, size_t index) const {
    const std::vector<CaretStop>& stops = Lines()[line].stops;
    // Needs stops sorted by index. An index inside a cluster gets the stop after it.
    const auto stop = std::ranges::lower_bound(stops, index, {}, &CaretStop::index);
    return stop == stops.end() ? stops.back().x : stop->x;
}

}  // namespace host
