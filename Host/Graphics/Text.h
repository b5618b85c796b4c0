#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Graphics/Graphic.h"
#include "Host/Layout/Alignment.h"
#include "Host/Layout/Layout.h"

namespace host {

struct TextBlock;

/// How a string takes to a rectangle.
struct TextFit {
    bool fits = true;         ///< All of it lies inside.
    bool breaksWord = false;  ///< A word is wider than a line and had to be split.
    size_t visibleBytes = 0;  ///< The start that lies inside; it ends between two grapheme clusters.
    int lineCount = 0;        ///< Of the whole string.
};

/// Text in any script. Rich text knows <color=#rrggbb>, <b> and <size=40>; anything else is shown as it stands.
/// Indices count the bytes of the string, tags included; rectangles and points are in the object's own space.
class Text : public Graphic, public LayoutSource {
public:
    Text();
    ~Text() override;

    /// Picks the forms of the glyphs that Chinese, Japanese and Korean share, for all texts: "ja", "zh-TW", ...
    static void SetLanguageHint(std::string_view culture);
    /// Whether assets/fonts.txt lists a font of that name.
    static bool HasFont(std::string_view name);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::string& Font() const { return _font; }
    /// Throws an AssetError that names an unknown font.
    void SetFont(std::string name);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);
    /// Whether lines below the rectangle are drawn too. The first line always is.
    bool Overflows() const { return _overflows; }
    void SetOverflows(bool overflows);
    /// 1 is airy and 0.6 is tight. Lines never get so close that they touch.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool IsRichText() const { return _richText; }
    void SetRichText(bool rich);

    // Measuring, with this text's font, wrapping and spacing.

    /// Without wrapping.
    float PreferredWidth() const;
    /// At the object's width.
    float PreferredHeight() const;
    /// The room that a string takes when lines may be `width` long.
    Vec2 Measure(std::string_view text, int fontSize, float width = 1e6f) const;
    /// Against the object's rectangle.
    TextFit Fit(std::string_view text, int fontSize) const;
    /// The longest start of the string that fits the rectangle with `ending` after it, and that ending.
    std::string CutToFit(std::string_view text, int fontSize, std::string_view ending = "...") const;

    // What is drawn.

    /// The characters that are shown, without tags.
    std::string DrawnText() const;
    int DrawnFontSize() const;
    int LineCount() const;
    /// Whether no installed font has one of the characters.
    bool HasMissingGlyphs() const;

    /// Has no width and the height of a line.
    Rect CaretRect(size_t index) const;
    /// The caret position nearest to the point.
    size_t IndexAt(Vec2 point) const;
    /// The caret positions one grapheme cluster away.
    size_t NextIndex(size_t index) const;
    size_t PreviousIndex(size_t index) const;
    /// One rectangle for each line that the range touches.
    std::vector<Rect> RangeRects(size_t begin, size_t end) const;

    SizeWish WishedSize(Axis axis) const override;
    void Draw(Painter& painter) override;
    void Load(Attributes& attributes) override;

protected:
    struct Content {
        std::string text;
        int fontSize;
    };
    /// What to draw: the text at its font size, unless a subclass knows better. Asked again after any change.
    virtual Content ChooseContent() const { return {_text, _fontSize}; }
    /// For a subclass whose choice depends on settings of its own.
    void InvalidateContent();

    void OnResized() override;

private:
    template <class T>
    void Change(T& property, T value);
    TextBlock Arrange(std::string_view text, int fontSize, Vec2 room) const;
    const TextBlock& Block() const;

    std::string _text;
    std::string _font;
    int _fontSize = 48;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wraps = true;
    bool _overflows = true;
    float _lineSpacing = 0.8f;
    bool _richText = true;
    float _knownWidth = 0;
    mutable std::unique_ptr<TextBlock> _block;
};

}  // namespace host
