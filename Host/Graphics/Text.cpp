/*
 * Lays out text and answers every question about it from that layout. Setters that affect the
 * layout drop the cached block, and Block() builds it again when it is next needed. Drawing,
 * carets and selections all read that block, so they agree on where a glyph is. Measure, Fit and
 * CutToFit arrange blocks of their own instead and leave the cached one alone.
 */
#include "Host/Graphics/Text.h"

#include <span>

#include "Host/Base/AssetError.h"
#include "Host/Graphics/MeshEffect.h"
#include "Host/Graphics/Painter.h"
#include "Host/Graphics/Type/TextBlock.h"
#include "Host/Runtime/Frame.h"
#include "Host/Template/Templates.h"

namespace host {
namespace {

constexpr float Unlimited = 1e6f;
constexpr float Slack = 0.5f;

/// Every caret position, ascending.
std::vector<size_t> Boundaries(const TextBlock& block) {
    std::vector<size_t> indices;
    for (const TextLine& line : block.Lines()) {
        for (const CaretStop& stop : line.stops) {
            // A wrapped line ends at the index where the next begins, which must count once: stops
            // 0, 3 and 3, 6 give 0, 3, 6.
            if (indices.empty() || stop.index > indices.back()) indices.push_back(stop.index);
        }
    }
    return indices;
}

}  // namespace

HOST_COMPONENT(Text);

Text::Text() : _font(Typesetter::Instance().DefaultFont()) {
    SetRaycastTarget(false);
}

Text::~Text() = default;

void Text::SetLanguageHint(std::string_view culture) {
    Typesetter::Instance().SetLanguage(culture);
    Frame::Invalidate();
}

bool Text::HasFont(std::string_view name) {
    return Typesetter::Instance().HasFont(name);
}

template <class T>
void Text::Change(T& property, T value) {
    // Setting an equal value must stay free, as a change costs a new layout.
    if (property == value) return;
    property = std::move(value);
    InvalidateContent();
}

void Text::InvalidateContent() {
    _block.reset();
    Frame::Invalidate();
    Layout::MarkDirty(Object());
}

void Text::SetText(std::string text) {
    Change(_text, std::move(text));
}

void Text::SetFont(std::string name) {
    if (!HasFont(name)) throw AssetError("the font \"" + name + "\" is missing from assets/fonts.txt");
    Change(_font, std::move(name));
}

void Text::SetFontSize(int size) {
    Change(_fontSize, size);
}

void Text::SetAlignment(Alignment alignment) {
    // The block doesn't depend on the alignment, which is applied when a line's box is asked for,
    // so it is kept.
    Frame::Change(_alignment, alignment);
}

void Text::SetWraps(bool wraps) {
    Change(_wraps, wraps);
}

void Text::SetOverflows(bool overflows) {
    Change(_overflows, overflows);
}

void Text::SetLineSpacing(float spacing) {
    Change(_lineSpacing, spacing);
}

void Text::SetRichText(bool rich) {
    Change(_richText, rich);
}

TextBlock Text::Arrange(std::string_view text, int fontSize, Vec2 room) const {
    const std::optional<float> wrapWidth = _wraps ? std::optional(room.x) : std::nullopt;
    return {Typesetter::Instance().Shape(text, {_font, fontSize, _richText}, wrapWidth), fontSize, room, _lineSpacing};
}

const TextBlock& Text::Block() const {
    const Vec2 room = Object().Size();
    // The room and the typesetter's generation can change without a setter being called, so both
    // are compared on each use.
    if (!_block || _block->room != room || _block->generation != Typesetter::Instance().Generation()) {
        const Content content = ChooseContent();
        _block = std::make_unique<TextBlock>(Arrange(content.text, content.fontSize, room));
        // One line is shown even in a box too low for it. DrawnText also needs this, as it looks
        // up line shownLines - 1.
        if (!_overflows) _block->shownLines = std::max<size_t>(_block->FittingLines(), 1);
    }
    return *_block;
}

float Text::PreferredWidth() const {
    return Measure(_text, _fontSize, Unlimited).x;
}

float Text::PreferredHeight() const {
    return Measure(_text, _fontSize, Object().Size().x).y;
}

Vec2 Text::Measure(std::string_view text, int fontSize, float width) const {
    // Height is unlimited so that the room can't affect the result; the width matters only to text
    // that wraps.
    const TextBlock block = Arrange(text, fontSize, {width, Unlimited});
    return {block.shaped->width, block.Height(block.Lines().size())};
}

TextFit Text::Fit(std::string_view text, int fontSize) const {
    const TextBlock block = Arrange(text, fontSize, Object().Size());
    const size_t fitting = block.FittingLines();
    TextFit fit{
        .fits = text.empty() || (fitting == block.Lines().size() && block.shaped->width <= block.room.x + Slack),
        .breaksWord = block.shaped->breaksWord,
        .lineCount = static_cast<int>(block.Lines().size())};
    // Walks the lines that fit in height and notes the last stop still inside the room. In a room
    // 100 wide, a line with stops at 0, 60, 99 and 130 ends the walk at 99, and later lines no
    // longer count.
    for (size_t line = 0; line < fitting; ++line) {
        const bool whole = block.Lines()[line].width <= block.room.x + Slack;
        for (const CaretStop& stop : block.Lines()[line].stops) {
            if (!whole && stop.x > block.room.x + Slack) return fit;
            fit.visibleBytes = stop.index;
        }
    }
    return fit;
}

std::string Text::CutToFit(std::string_view text, int fontSize, std::string_view ending) const {
    const auto cutAt = [&](size_t index) {
        std::string start(text.substr(0, index));
        // Blanks before the ending go, so "one two" cut at 4 gives "one..." and not "one ...". A
        // start of nothing but blanks becomes empty.
        start.erase(start.find_last_not_of(" \n") + 1);
        return start.append(ending);
    };
    const size_t visible = Fit(text, fontSize).visibleBytes;
    std::vector<size_t> cuts = Boundaries(Arrange(text, fontSize, Object().Size()));
    // What is out of sight without the ending can't fit with it, so fewer cuts are left to try.
    std::erase_if(cuts, [visible](size_t index) { return index > visible; });
    // A binary search, since each trial shapes the text anew. It relies on ascending cuts and on
    // longer starts not fitting once a shorter one fails. If 0, 3 and 7 fit and 9 doesn't, 7 is
    // taken.
    const auto tooLong = std::ranges::partition_point(cuts, [&](size_t cut) { return Fit(cutAt(cut), fontSize).fits; });
    // When no cut fits, the ending is returned alone, even if it is too wide itself.
    return cutAt(tooLong == cuts.begin() ? 0 : *(tooLong - 1));
}

std::string Text::DrawnText() const {
    const TextBlock& block = Block();
    return block.shaped->plain.substr(0, block.Lines()[block.shownLines - 1].plainEnd);
}

int Text::DrawnFontSize() const {
    return Block().fontSize;
}

int Text::LineCount() const {
    return static_cast<int>(Block().shownLines);
}

bool Text::HasMissingGlyphs() const {
    return Block().shaped->missingGlyphs;
}

Rect Text::CaretRect(size_t index) const {
    const TextBlock& block = Block();
    const size_t line = block.LineOf(index);
    const Rect box = block.LineRect(line, Object().LocalRect(), _alignment);
    const float x = box.min.x + block.CaretX(line, index);
    return {{x, box.min.y}, {x, box.max.y}};
}

size_t Text::IndexAt(Vec2 point) const {
    const TextBlock& block = Block();
    const auto boxOf = [&](size_t line) { return block.LineRect(line, Object().LocalRect(), _alignment); };
    // Lines meet halfway between the bottom of one and the top of the next; points above the first
    // or below the last go to that line.
    size_t line = 0;
    while (line + 1 < block.Lines().size() && point.y < (boxOf(line).min.y + boxOf(line + 1).max.y) / 2) ++line;

    // The end of a wrapped line is the start of the next, where the caret would show on the wrong line.
    std::span<const CaretStop> stops = block.Lines()[line].stops;
    if (stops.size() > 1 && block.LineOf(stops.back().index) != line) stops = stops.first(stops.size() - 1);
    const float x = point.x - boxOf(line).min.x;
    return std::ranges::min(stops, {}, [x](const CaretStop& stop) { return std::abs(stop.x - x); }).index;
}

size_t Text::NextIndex(size_t index) const {
    const std::vector<size_t> indices = Boundaries(Block());
    // Also right for an index between two stops: with 0, 3, 6 both 3 and 4 lead to 6, and 6 stays.
    const auto next = std::ranges::upper_bound(indices, index);
    return next == indices.end() ? indices.back() : *next;
}

size_t Text::PreviousIndex(size_t index) const {
    const std::vector<size_t> indices = Boundaries(Block());
    // The first stop not before the index, so the one ahead of it is the answer: with 0, 3, 6 an
    // index of 4 leads to 3, and 0 stays.
    const auto same = std::ranges::lower_bound(indices, index);
    return same == indices.begin() ? 0 : *(same - 1);
}

std::vector<Rect> Text::RangeRects(size_t begin, size_t end) const {
    const TextBlock& block = Block();
    std::vector<Rect> rects;
    for (size_t line = block.LineOf(begin); begin < end && line <= block.LineOf(end); ++line) {
        const Rect box = block.LineRect(line, Object().LocalRect(), _alignment);
        const auto [left, right] = std::minmax({block.CaretX(line, begin), block.CaretX(line, end)});
        // Lines on which the range has no width add no rectangle.
        if (left < right) rects.push_back({{box.min.x + left, box.min.y}, {box.min.x + right, box.max.y}});
    }
    return rects;
}

SizeWish Text::WishedSize(Axis axis) const {
    // Width may be squeezed down to nothing, but height may not, or lines would be lost.
    if (axis == Horizontal) return {.min = 0, .preferred = PreferredWidth()};
    const float height = PreferredHeight();
    return {.min = height, .preferred = height};
}

void Text::OnResized() {
    // The width has to be noted even when the text doesn't wrap, so Frame::Change comes first.
    // Only wrapped text gets a new height from a new width.
    if (Frame::Change(_knownWidth, Object().Size().x) && _wraps) Layout::MarkDirty(Object());
}

void Text::Draw(Painter& painter) {
    if (_text.empty()) return;
    const TextBlock& block = Block();
    std::vector<const Glyph*> glyphs;
    std::vector<GlyphQuad> quads;
    for (size_t line = 0; line < block.shownLines; ++line) {
        const Rect box = block.LineRect(line, Object().LocalRect(), _alignment);
        // The baseline lies half a capital's height below the middle of the box, which centres
        // capitals in it.
        const Vec2 start{box.min.x, box.Center().y - block.Lines()[line].fontSize * CapHeight / 2};
        for (const Glyph& glyph : block.Lines()[line].glyphs) {
            // A glyph's own colour replaces the text's but still fades with it: alpha 0.5 in a
            // text of alpha 0.5 gives 0.25.
            const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * GetColor().a) : GetColor();
            const Vec2 pen = start + glyph.position;
            quads.push_back(
                {{pen + glyph.ink.min, pen + glyph.ink.max}, color, color, static_cast<int>(glyphs.size())});
            // Comes after the quad, which took the list's size as this glyph's index. The pointers
            // lead into the cached block, so it must not be dropped before the last glyph is
            // drawn.
            glyphs.push_back(&glyph);
        }
    }
    // Effects run in the order of the components, each on what the one before left.
    for (const auto& component : Object().Components()) {
        auto* effect = component.get() == this ? nullptr : dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsRunning()) effect->ModifyMesh(quads);
    }
    // The glyph is found by the quad's index and not by its place in the list, so the two lists
    // needn't run in step.
    for (const GlyphQuad& quad : quads) painter.DrawGlyph(*glyphs.at(quad.glyph), quad);
}

void Text::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    attributes.Read("text", _text);
    if (attributes.Read("font", _font) && !HasFont(_font)) attributes.FailValue("font");
    attributes.Read("fontSize", _fontSize);
    attributes.Read("align", _alignment);
    attributes.Read("wrap", _wraps);
    attributes.Read("overflow", _overflows);
    attributes.Read("lineSpacing", _lineSpacing);
    attributes.Read("richText", _richText);
}

}  // namespace host
