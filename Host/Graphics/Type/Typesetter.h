#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Graphics/Type/Glyph.h"

namespace host {

/// A place between two grapheme clusters.
struct CaretStop {
    size_t index;  ///< In the source string.
    float x;
};

struct TextLine {
    std::vector<Glyph> glyphs;
    /// In the order of the string, from the line's start to its end. Never empty.
    std::vector<CaretStop> stops;
    float width = 0;
    float fontSize = 0;    ///< The largest in the line.
    float leastPitch = 0;  ///< The room, in font sizes, that its scripts need from baseline to baseline.
    size_t plainEnd = 0;
};

/// A string shaped into glyphs and broken into lines. There is always at least one line.
struct ShapedText {
    std::string plain;
    std::vector<TextLine> lines;
    float width = 0;
    bool breaksWord = false;
    bool missingGlyphs = false;
};

struct TextStyle {
    std::string_view font;
    int fontSize;
    bool rich;
};

/// Knows the fonts of assets/fonts.txt, shapes strings, and remembers the latest. Main thread only.
class Typesetter {
public:
    static Typesetter& Instance();
    Typesetter();
    ~Typesetter();

    /// Finds the fonts on another thread, so that the first text doesn't have to.
    void WarmUp();

    const std::string& DefaultFont() const;
    bool HasFont(std::string_view name) const;
    void SetLanguage(std::string_view culture);
    /// Changes whenever earlier results become stale.
    int Generation() const { return _generation; }

    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style,
                                            std::optional<float> wrapWidth);

private:
    struct State;

    std::unique_ptr<State> _state;
    int _generation = 0;
};

}  // namespace host
