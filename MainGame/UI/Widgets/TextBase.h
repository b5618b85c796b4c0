#pragma once

#include "Host/Graphics/Text.h"

namespace sumlace {

/// A text in one of a few fixed colours, for places that look the same in every theme.
class TextBase : public host::Text {
public:
    enum class TextColor { White, Black, Yellow, Red, Other };

    TextColor GetColorType() const { return _colorType; }
    /// Other leaves the colour as it is.
    void SetColorType(TextColor colorType);

private:
    TextColor _colorType = TextColor::White;
};

}  // namespace sumlace
