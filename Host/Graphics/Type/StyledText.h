#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Base/Color.h"

namespace host {

/// A string with its tags taken out.
struct StyledText {
    /// A range of `plain` and what one tag does to it. Inner tags come after the ones around them.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        bool bold = false;
        std::optional<Color> color;
        std::optional<float> size;
    };

    /// A tag that is never closed holds to the end. Bytes that aren't UTF-8 become question marks.
    static StyledText Parse(std::string_view source, bool rich);

    std::optional<Color> ColorAt(size_t index) const;

    std::string plain;
    /// For each byte of `plain`, and for its end, the index in the source.
    std::vector<size_t> sourceIndex;
    std::vector<Span> spans;
};

}  // namespace host
