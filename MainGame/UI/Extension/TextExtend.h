#pragma once

#include <string>
#include <string_view>

namespace host {
class Text;
}

/// Measures texts.
namespace sumlace::TextExtend {

/// On one line, with the label's font and size.
float GetPreferredWidth(const host::Text& text);
/// When its lines may be 1000 long.
float GetPreferredHeight(const host::Text& text);
float GetPreferredWidthForFontSize(std::string_view text, const std::string& font, int fontSize);

}  // namespace sumlace::TextExtend
